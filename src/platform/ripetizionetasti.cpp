/*
 * Asks the X server's keyboard extension for detectable auto-repeat and reads its answer only when
 * needed. ChiediRipetizioneRiconoscibile sends the two requests once a run and flushes them
 * without waiting. Concessa collects both replies the first time it is called and caches the
 * outcome, so the start-up never waits for the round trip. Off X11, or when built without the XKB
 * header, nothing is sent and Concessa reports false. TastiGiu polls the server's keymap for the
 * keys held down.
 */
#include "ripetizionetasti.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#ifdef VELMORANDI_XCB_XKB
// The C header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#endif

Q_LOGGING_CATEGORY(lcTasti, "velmorandi.keys", QtWarningMsg)

namespace {

bool suX11()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

#ifdef VELMORANDI_XCB_XKB
xcb_connection_t *connessioneX11()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The two requests go out together and their answers are read only when the
// program first needs them: the start-up does not wait for the X server.
struct Richiesta {
    xcb_connection_t *connessione = nullptr;
    xcb_xkb_use_extension_cookie_t uso{};
    xcb_xkb_per_client_flags_cookie_t flag{};
};

std::optional<Richiesta> &richiesta()
{
    static std::optional<Richiesta> r;
    return r;
}

// This flag is both the mask of bits to change and their new value, so the request sets this one
// flag and leaves the others alone.
constexpr uint32_t Riconoscibile = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;

void inviaAlServer()
{
    xcb_connection_t *connessione = connessioneX11();
    if (!connessione)
        return;
    Richiesta r{connessione,
                xcb_xkb_use_extension(connessione, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
                {}};
    r.flag = xcb_xkb_per_client_flags(connessione, XCB_XKB_ID_USE_CORE_KBD, Riconoscibile,
                                      Riconoscibile, 0, 0, 0);
    xcb_flush(connessione);
    richiesta() = r;
}

bool rispostaDelServer()
{
    if (!richiesta())
        return false;
    const Richiesta r = *richiesta();
    // Cleared before the replies are read, so that they are taken only once, whatever the answer
    // turns out to be.
    richiesta().reset();
    auto *uso = xcb_xkb_use_extension_reply(r.connessione, r.uso, nullptr);
    auto *risposta = xcb_xkb_per_client_flags_reply(r.connessione, r.flag, nullptr);
    // Granted only when the extension is supported and the returned flags hold the bit; a missing
    // reply to either request counts as a refusal.
    const bool concessa =
        uso && uso->supported && risposta && (risposta->value & Riconoscibile) != 0;
    std::free(uso);
    std::free(risposta);
    return concessa;
}

std::optional<QSet<quint32>> chiediTastiGiu()
{
    xcb_connection_t *connessione = connessioneX11();
    if (!connessione)
        return std::nullopt;
    auto *mappa = xcb_query_keymap_reply(connessione, xcb_query_keymap(connessione), nullptr);
    if (!mappa)
        return std::nullopt;
    QSet<quint32> giu;
    // The keymap is a bit array with one bit per keycode, bit codice%8 of byte codice/8: keycode
    // 10, for example, is bit 2 of byte 1.
    for (quint32 codice = 0; codice < 8 * sizeof(mappa->keys); ++codice) {
        if (mappa->keys[codice / 8] & (1U << (codice % 8)))
            giu.insert(codice);
    }
    std::free(mappa);
    return giu;
}
#else
void inviaAlServer() {}

bool rispostaDelServer()
{
    return false;
}

std::optional<QSet<quint32>> chiediTastiGiu()
{
    return std::nullopt;
}
#endif

bool &chiesta()
{
    static bool c = false;
    return c;
}

std::optional<bool> &concessa()
{
    static std::optional<bool> c;
    return c;
}

} // namespace

void RipetizioneTasti::ChiediRipetizioneRiconoscibile()
{
    if (!chiesta() && qGuiApp && suX11()) {
        chiesta() = true;
        inviaAlServer();
    }
}

bool RipetizioneTasti::Concessa()
{
    ChiediRipetizioneRiconoscibile();
    if (!chiesta())
        return false;
    if (!concessa()) {
        concessa() = rispostaDelServer();
        if (!*concessa())
            qCWarning(lcTasti) << "the X server repeats held keys as releases";
    }
    return *concessa();
}

bool RipetizioneTasti::RilasciDubbi()
{
    return suX11() && !Concessa();
}

std::optional<QSet<quint32>> RipetizioneTasti::TastiGiu()
{
    if (!qGuiApp || !suX11())
        return std::nullopt;
    return chiediTastiGiu();
}
