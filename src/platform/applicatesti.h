#pragma once

#include <QString>

class Finestra;
class QObject;

// Puts the current language's texts on a window and its controls: the
// window's caption and tag, each control's caption, tool tip and tag, and the
// captions of tabs. Keys are the control's name (with "(index)" for a member
// of a control array) followed by ".Caption", ".ToolTipText", ".Tag" or
// ".TabCaption(i)", in the window's section of the language file.
class ApplicaTesti final {
  public:
    static void MLSApplicaTesti(Finestra *finestra);

    // "Command1(3)" for a member of a control array, "Label1" otherwise.
    static QString NomeControllo(const QObject *controllo);

    // The control's caption, tool tip and tag, whatever kind of control it is.
    static QString Caption(const QObject *controllo);
    static void ImpostaCaption(QObject *controllo, const QString &testo);
    static QString Tag(const QObject *controllo);
};
