#pragma once

#include <QString>
#include <QStringList>

// The users: one settings file each, "<name>.ini", in the settings folder.
class Utenti final {
  public:
    static inline const QString Predefinito = QStringLiteral("_predefinito");
    // The name of the language choice's file, never a user's.
    static inline const QString Riservato = QStringLiteral("LangSetting");

    // The names found in the settings folder (entries matching "*.ini"
    // without their extension), in listing order. A language choice left
    // there by an earlier run is no user.
    static QStringList ElencoUtenti();

    // The settings file of a user; an existing file is found whatever the
    // case of its name.
    static QString PercorsoUtente(const QString &nome);

    // A user name must stay a plain file name inside the settings folder on
    // Linux and Windows alike; false with the reason otherwise.
    static bool NomeValido(const QString &nome, QString *motivo = nullptr);

    // True when a user of this name (without regard to case) already exists.
    static bool Esiste(const QString &nome);
};
