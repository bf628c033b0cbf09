#pragma once

#include "tabellacolori.h"

#include <QByteArray>
#include <QString>

// One user's settings, and their file: 43 lines in a fixed order, one item a
// line, Windows-1252, CR LF.
struct Impostazioni final {
    enum Modo : qint16 {
        ModoMouse = 0,
        ModoScansioneManuale = 1,
        ModoScansioneAutomatica = 2,
        ModoTastiera = 3,
    };

    static constexpr int RigheFile = 43;

    bool SuoniAttivi = true;
    bool DisabilitaMousePersonalizzato = false;
    qint16 ModoScansione = ModoMouse;
    qint16 VelocitaScansione = 4;
    TabellaColori Colori;
    double ColoreSfondo = 16777088;
    QString TipoScrittura = QStringLiteral("minuscolo");
    QString NomeFont = QStringLiteral("arial");
    QString NomeFontUtente = QStringLiteral("arial");
    qint16 DimensioneFont = 24;
    double ColoreTesto = -2147483630;
    double ColorePulsanti = -2147483633;
    bool ColoreCasuale = true;
    double ColoreEvidenziato = 255;
    double ColoreSfondoTesto = 16777215;
    bool LivelloAutomatico = false;
    bool SalvaUtente = false;
    QString ImpostazioneTesto0041;
    QString Personaggio = QStringLiteral("Merlin");

    // Every field at its default; testo0041 is the default of line 42.
    void ImpostazioniPredefinite(const QString &testo0041);

    // The file's bytes.
    QByteArray TestoFile() const;

    // Reads the file's bytes; false (fields untouched) when there are fewer
    // than 43 lines or a number is bad.
    bool LeggiTestoFile(const QByteArray &byte);

    bool MaiuscoloAttivo() const { return TipoScrittura == QLatin1String("maiuscolo"); }
    bool CorsivoAttivo() const { return TipoScrittura == QLatin1String("corsivo"); }

    // A caption in the user's lettering: capitals for "maiuscolo", small
    // letters otherwise.
    QString Didascalia(const QString &testo) const
    {
        return MaiuscoloAttivo() ? testo.toUpper() : testo.toLower();
    }

    bool operator==(const Impostazioni &altre) const = default;
};
