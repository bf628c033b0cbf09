/*
 * Builds the fixed list of exercise cards once and looks cards up by window name or by main-menu
 * entry. Three helpers layer the values shared by a family of windows on top of base, and crea
 * adjusts single windows and orders the list by menu entry. The cards live in a function-local
 * static, so the pointers the lookups return stay valid for the whole run.
 */
#include "famigliaesercizi.h"

using namespace Qt::StringLiterals;

namespace {

using S = SchedaEsercizio;

// Every card starts with demotion threshold 5 and picture menu mnuPag. The caller supplies the
// window, menu entry, results name, top level and promotion threshold.
S base(const QString &finestra, int voce, const QString &chiave, int massimo, int promozione)
{
    S s;
    s.Finestra = finestra;
    s.VoceMenu = voce;
    s.ChiaveNome = chiave;
    s.LivelloMassimo = massimo;
    s.SogliaPromozione = promozione;
    s.SogliaRetrocessione = 5;
    s.MenuFigura = u"mnuPag"_s;
    return s;
}

// "Vero o falso" and "Uguale - diverso": two answer buttons and the one that
// moves on, scanned from the first.
S frasi(const QString &finestra, int voce, const QString &chiave, int massimo)
{
    // Both sentence exercises share promotion threshold 7; they differ only in window, entry, key
    // and top level.
    S s = base(finestra, voce, chiave, massimo, 7);
    s.NumeroPulsanti = 3;
    // The moving-on button is the third one, index 2, after the two answer buttons.
    s.PulsanteAvanti = 2;
    s.PulsantiScansione = 3;
    s.PosizioneScansione = u"PulsanteCorrente"_s;
    s.TogliImmaginiRisposte = true;
    s.AzzeraPosizione = true;
    s.EvidenziaPrimo = true;
    return s;
}

// "Uguali - 1°" and "Uguali - 2°": the button that moves on and the
// instructions button, parts chosen on the houses or their pictures.
S differenze(const QString &finestra, int voce, const QString &chiave)
{
    S s = base(finestra, voce, chiave, 4, 12);
    s.NumeroPulsanti = 2;
    s.PulsanteAvanti = 0;
    s.PulsantiScansione = 1;
    s.PosizioneScansione = u"ParteCorrente"_s;
    s.VariantePassaggio = S::Passaggio::B;
    s.TrovaColoreScansione = true;
    return s;
}

// "Trova gli intrusi" and "Indovina chi?": a grid of twelve houses and one button.
S griglia(const QString &finestra, int voce, const QString &chiave)
{
    S s = base(finestra, voce, chiave, 5, 18);
    s.NumeroPulsanti = 1;
    s.PulsanteAvanti = 0;
    s.PulsantiScansione = 1;
    s.ControlloTesto = S::Testo::Text1;
    s.PosizioneScansione = u"LodrinaCorrente"_s;
    s.VariantePassaggio = S::Passaggio::B;
    s.NascostiAlCaricamento = {{u"ShockwaveFlash1"_s, 12}};
    s.RiquadroSingolo = true;
    s.ApriFileNellaGenera = true;
    return s;
}

QList<S> crea()
{
    S es1 = frasi(u"FormEs1"_s, 0, u"0065"_s, 6);
    // This is the only card whose picture menu differs from the default.
    es1.MenuFigura = u"mnuCol"_s;
    S es2 = frasi(u"FormEs2"_s, 1, u"0066"_s, 3);

    S es8 = differenze(u"FormEs8"_s, 2, u"0067"_s);
    es8.PuntatoreImmagini = true;
    es8.RiquadriParti = true;
    es8.ChiaveIstruzioni = u"0073"_s;
    // The same key serves both, unlike FormEs3, which uses separate instructions for scanning.
    es8.ChiaveIstruzioniScansione = u"0073"_s;
    es8.Scansione = S::MomentoScansione::DopoStriscia;
    es8.ElaboraPrimaDelTimer = true;
    es8.StrisciaSopraBarra = true;

    S es3 = differenze(u"FormEs3"_s, 3, u"0068"_s);
    es3.ChiaveIstruzioni = u"0101"_s;
    es3.ChiaveIstruzioniScansione = u"0102"_s;
    es3.Scansione = S::MomentoScansione::DopoPannelli;

    S es4 = base(u"FormEs4"_s, 4, u"0069"_s, 6, 14);
    es4.NumeroPulsanti = 2;
    es4.PulsanteAvanti = 1;
    es4.PulsantiScansione = 2;
    es4.ControlloTesto = S::Testo::Text1;
    es4.PosizioneScansione = u"ColoreCorrente"_s;
    es4.VariantePassaggio = S::Passaggio::B;
    es4.SvuotaTesto = true;
    es4.TrovaColoreScansione = true;
    es4.EvidenziaPrimo = true;

    S es5 = base(u"FormEs5"_s, 5, u"0070"_s, 4, 20);
    es5.NumeroPulsanti = 3;
    es5.PulsanteAvanti = 2;
    es5.PulsantiScansione = 3;
    es5.PosizioneScansione = u"PulsanteCorrente"_s;
    es5.NascostiAlCaricamento = {{u"ShockwaveFlash2"_s, 10}, {u"ShockwaveFlash3"_s, 10}};
    es5.AzzeraPosizione = true;
    es5.EvidenziaPrimo = true;

    S es6 = griglia(u"FormEs6"_s, 6, u"0071"_s);
    S es7 = griglia(u"FormEs7"_s, 7, u"0072"_s);
    // The list follows menu entries 0 to 7, which is why FormEs8 comes third.
    return {es1, es2, es8, es3, es4, es5, es6, es7};
}

} // namespace

const QList<SchedaEsercizio> &FamigliaEsercizi::Schede()
{
    static const QList<SchedaEsercizio> schede = crea();
    return schede;
}

const SchedaEsercizio *FamigliaEsercizi::Scheda(const QString &finestra)
{
    for (const SchedaEsercizio &s : Schede()) {
        // The comparison is exact and case-sensitive; the first match wins.
        if (s.Finestra == finestra)
            return &s;
    }
    return nullptr;
}

const SchedaEsercizio *FamigliaEsercizi::PerVoce(int voce)
{
    for (const SchedaEsercizio &s : Schede()) {
        // This is the same linear scan, keyed by menu entry.
        if (s.VoceMenu == voce)
            return &s;
    }
    return nullptr;
}
