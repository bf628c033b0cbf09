#pragma once

// Helpers for the window tests of the grid exercises ("Trova gli intrusi",
// "Indovina chi?"): clicking a house where the movie reports a click, the
// houses shown, the highlight's place, the keys of the scanning modes.

#include "ambienteesercizi.h"
#include "casellatasti.h"
#include "formgriglia.h"
#include "riquadro.h"

#include <QTest>

namespace griglia {

using namespace Qt::StringLiterals;

// A point of the house movie inside one of its parts (the walls if it can).
inline QPoint PuntoSuUnaParte(const FilmatoLodrina *f)
{
    QPoint trovato(-1, -1);
    for (int y = 0; y < f->height(); y += 3) {
        for (int x = 0; x < f->width(); x += 3) {
            const int parte = f->parteInPunto(QPointF(x, y));
            if (parte == PartiLodrina::Pareti)
                return {x, y};
            if (parte != 0 && trovato.x() < 0)
                trovato = {x, y};
        }
    }
    return trovato;
}

// A click on house k where its movie reports it.
inline void ClicCasa(FormGriglia *f, int k)
{
    FilmatoLodrina *casa = f->ShockwaveFlash1(k);
    const QPoint p = PuntoSuUnaParte(casa);
    QVERIFY2(p.x() >= 0, "no part of the house under the mouse");
    QTest::mouseClick(casa, Qt::LeftButton, {}, p);
}

inline QList<int> Mostrate(const FormGriglia *f)
{
    QList<int> k;
    for (int i = 0; i < GrigliaCase::MassimoLodrine; ++i) {
        if (f->CasaMostrata(i))
            k << i;
    }
    return k;
}

inline QList<int> Tutte(int n)
{
    QList<int> k;
    for (int i = 0; i < n; ++i)
        k << i;
    return k;
}

// Shape1 is shown with its top-left corner on house k.
inline bool RiquadroSu(const FormGriglia *f, int k)
{
    return f->Shape1()->isVisible() && f->Shape1()->pos() == f->ShockwaveFlash1(k)->pos();
}

// Every house of the grid stands on its cell of the level as the cell stands now.
inline bool CaseSulleCelle(const FormGriglia *f, int livello)
{
    for (int k = 0; k < f->NumeroLodrine(); ++k) {
        if (f->ShockwaveFlash1(k)->geometry() != f->Cella(livello, k)->geometry())
            return false;
    }
    return true;
}

inline bool PulsanteEvidenziato(const FormGriglia *f)
{
    return f->Command1(0)->BackColor() ==
           ColoreVB::InQColor(Programma::Stato().Imp.ColoreEvidenziato);
}

// A key pressed and released on the key box of the manual modes.
inline void Tasto(FormGriglia *f, Qt::Key k)
{
    QTest::keyClick(f->PictureScansioneManuale(), k);
}

// The first house of the grid that is not the model, from k on.
inline int Intruso(const FormGriglia *f, int k = 0)
{
    while (k == f->LodrinaGiusta())
        ++k;
    return k;
}

} // namespace griglia
