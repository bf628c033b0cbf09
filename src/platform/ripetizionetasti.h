#pragma once

#include <QLoggingCategory>
#include <QSet>

#include <optional>

// What the program does with the keys of the switches: velmorandi.keys, its
// debug messages off unless asked for (QT_LOGGING_RULES).
Q_DECLARE_LOGGING_CATEGORY(lcTasti)

// How the windowing system repeats a key held down. Under X11 a held key
// comes as pairs of release and press by default, which a program can only
// tell from a real release by guessing; the X server's keyboard extension can
// instead be asked to repeat the press alone (detectable auto-repeat), so that
// the one release comes when the key really goes up.
class RipetizioneTasti final {
  public:
    RipetizioneTasti() = delete;

    // Asks the X server for detectable auto-repeat on the program's
    // connection, once a run, without waiting for its answer.
    static void ChiediRipetizioneRiconoscibile();
    // True when the server has granted it (asking first if nobody has);
    // false elsewhere (other platforms, a server without the extension).
    static bool Concessa();

    // Whether a release may be a repeat: true only under X11 without
    // detectable auto-repeat.
    static bool RilasciDubbi();

    // The keys down on the keyboard right now, by the native scan code the
    // key events carry; nothing where the window system cannot say.
    static std::optional<QSet<quint32>> TastiGiu();
};
