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

bool chiediAlServer()
{
    xcb_connection_t *connessione = connessioneX11();
    if (!connessione)
        return false;
    auto *uso = xcb_xkb_use_extension_reply(
        connessione,
        xcb_xkb_use_extension(connessione, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool estensione = uso && uso->supported;
    std::free(uso);
    if (!estensione)
        return false;
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    auto *risposta = xcb_xkb_per_client_flags_reply(
        connessione,
        xcb_xkb_per_client_flags(connessione, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
        nullptr);
    const bool concessa = risposta && (risposta->value & flag);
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
    for (quint32 codice = 0; codice < 8 * sizeof(mappa->keys); ++codice) {
        if (mappa->keys[codice / 8] & (1U << (codice % 8)))
            giu.insert(codice);
    }
    std::free(mappa);
    return giu;
}
#else
bool chiediAlServer()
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

bool &concessa()
{
    static bool c = false;
    return c;
}

} // namespace

bool RipetizioneTasti::ChiediRipetizioneRiconoscibile()
{
    if (!chiesta() && qGuiApp && suX11()) {
        chiesta() = true;
        concessa() = chiediAlServer();
        if (!concessa())
            qCWarning(lcTasti) << "the X server repeats held keys as releases";
    }
    return concessa();
}

bool RipetizioneTasti::RilasciDubbi()
{
    return suX11() && !ChiediRipetizioneRiconoscibile();
}

std::optional<QSet<quint32>> RipetizioneTasti::TastiGiu()
{
    if (!qGuiApp || !suX11())
        return std::nullopt;
    return chiediTastiGiu();
}
