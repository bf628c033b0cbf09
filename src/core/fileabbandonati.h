#pragma once

#include <QString>
#include <QStringView>

// Temporary files that a save stopped half-way (the program killed, the
// machine switched off) left behind. Every file the program writes is saved
// through a temporary file in the same folder, named after the file with a
// dot and six letters or digits added ("Mario.ini.aB3xYz"), that replaces
// the file once everything was written. Only such names of the program's own
// files are removed, in the program's own folders: never a file of the user.
class FileAbbandonati final {
  public:
    // True when nome is the temporary name of a file of the given ending
    // (".ini", ".rpt") or, for an ending that does not start with a dot, of
    // the file of that whole name ("leggimi.txt"); letters compare without
    // regard to case. Six letters of one case alone, or six digits, are
    // taken for a name a person chose ("Mario.ini.backup"), not one made at
    // random.
    static bool NomeTemporaneo(QStringView nome, QStringView finale);

    // Removes the regular files of cartella that NomeTemporaneo takes for
    // temporary files of finale; returns how many.
    static int RimuoviDa(const QString &cartella, QStringView finale);

    // Removes them from the program's folders: the readme's folder, the
    // settings folder (".ini"), the results folder and each user's folder in
    // it (".rpt"), the language folder and the user's own language folder
    // ("LangSetting.ini"). Called at start-up, once no other copy of the
    // program runs; returns how many.
    static int Rimuovi();
};
