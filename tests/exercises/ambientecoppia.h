#pragma once

// Helpers for the window tests of the pair exercises ("Uguali - 1°",
// "Uguali - 2°"): the parts that differ, both houses shown, and the scanning
// driven in each mode up to a position and chosen there.

#include "ambienteesercizi.h"
#include "casellatasti.h"
#include "formcoppialodrine.h"

#include <QTest>

namespace coppia {

constexpr int Prima = CoppiaLodrine::PrimaCasa;
constexpr int Seconda = CoppiaLodrine::SecondaCasa;

// The parts that differ and are still to be found, and those that do not.
inline QList<int> Diverse(const FormCoppiaLodrine *f, bool diverse = true)
{
    QList<int> parti;
    for (int p = 1; p <= 8; ++p) {
        if ((f->Coppia().ParteCambiata[p] == 1) == diverse)
            parti << p;
    }
    return parti;
}

// Both movies show the pair as the window holds it.
inline bool MostraLaCoppia(const FormCoppiaLodrine *f)
{
    return ambiente::MostraCasa(f->ShockwaveFlash1(), f->Coppia().Case[Prima]) &&
           ambiente::MostraCasa(f->ShockwaveFlash2(), f->Coppia().Case[Seconda]);
}

// Every scanning mode ("modo") at every level ("livello").
inline void ModiELivelli()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("livello");
    const struct {
        const char *nome;
        int modo;
    } modi[] = {{"manuale", Impostazioni::ModoScansioneManuale},
                {"tastiera", Impostazioni::ModoTastiera},
                {"automatica", Impostazioni::ModoScansioneAutomatica}};
    for (const auto &m : modi) {
        for (int livello = 1; livello <= 4; ++livello)
            QTest::addRow("%s, livello %d", m.nome, livello) << m.modo << livello;
    }
}

inline bool Automatica(int modo)
{
    return modo == Impostazioni::ModoScansioneAutomatica;
}

// The box that takes the keys of the scanning mode.
inline CasellaTasti *Tasti(const FormEsercizio *f, int modo)
{
    return Automatica(modo) ? f->PictureScansioneAutomatica() : f->PictureScansioneManuale();
}

// One step forward by the mode's own key (avanti in keyboard mode, Space in
// manual scanning), or by the timer.
inline void Passo(FormEsercizio *f, int modo, Qt::Key avanti)
{
    if (Automatica(modo)) {
        const int prima = f->PosizioneScansione;
        QTRY_VERIFY_WITH_TIMEOUT(f->PosizioneScansione != prima, 3000);
    } else {
        ambiente::Tasto(Tasti(f, modo),
                        modo == Impostazioni::ModoTastiera ? avanti : Qt::Key_Space);
    }
}

// Brings the scanning to a position; on the way, step by step, evidenziati()
// must be the current position alone.
template <class Evidenziati>
void VaiA(FormEsercizio *f, int modo, int posizione, Qt::Key avanti, Evidenziati evidenziati)
{
    if (Automatica(modo)) {
        // The switch is pressed as soon as the highlight arrives, and held.
        bool arrivato = f->PosizioneScansione == posizione;
        const auto passo = QObject::connect(f->Timer1(), &QTimer::timeout, f, [&] {
            if (!arrivato && f->PosizioneScansione == posizione) {
                arrivato = true;
                QTest::keyPress(Tasti(f, modo), Qt::Key_Space);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(arrivato, 5000);
        QObject::disconnect(passo);
        QCOMPARE(f->PosizioneScansione, posizione);
        return;
    }
    for (int i = 0; i < 9 && f->PosizioneScansione != posizione; ++i) {
        Passo(f, modo, avanti);
        QCOMPARE(evidenziati(), QList<int>{f->PosizioneScansione});
    }
    QCOMPARE(f->PosizioneScansione, posizione);
}

// Selects what the scanning stands on: Enter, or Space held and released.
inline void Scegli(FormEsercizio *f, int modo)
{
    if (Automatica(modo)) {
        if (f->Timer1()->isActive()) // not yet held
            QTest::keyPress(Tasti(f, modo), Qt::Key_Space);
        QVERIFY(!f->Timer1()->isActive());
        QTest::keyRelease(Tasti(f, modo), Qt::Key_Space);
    } else {
        ambiente::Tasto(Tasti(f, modo), Qt::Key_Return);
    }
}

} // namespace coppia
