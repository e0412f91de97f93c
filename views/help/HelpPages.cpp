/*
 * Builds the help's page table once, on the first call of pages(), and turns its entries into file
 * names, page names and texts. The helpers title, note and tag pair a message id and its Italian
 * text with a box and a style; build strings them into pages. A page holds no number of its own:
 * its place in the table decides which picture and name go with it. HelpPage reads the captions
 * from here, asks captionText for the words, and HelpCaption fits them into the boxes.
 */
#include "views/help/HelpPages.h"

#include "QN/Util/MultiLang/ML.h"

namespace views::help {

namespace {

// The banner most pages open with.
const QRectF kTitleBox(24, 22, 720, 128);

// A banner's text gets its box less 18 units on each side: 684 x 92 in the usual 720 x 128. It
// starts at size 36 and may shrink to 14, so a long text costs legibility before it overflows.
Caption title(int id, const char* italian, QRectF box = kTitleBox)
{
    // fromUtf8 because the literals hold accented letters: "è" is two bytes in UTF-8 and must
    // become one character.
    return {id, QString::fromUtf8(italian), box, CaptionStyle::Title};
}

// A note has no usual place, so its box must be given. The text loses 14 units on each side: a 352
// x 150 card leaves 324 x 122 for it.
Caption note(int id, const char* italian, QRectF box)
{
    return {id, QString::fromUtf8(italian), box, CaptionStyle::Note};
}

// A tag is drawn as a pill, so its text stands in by a quarter of the height more at the sides: a
// 150 x 64 box leaves 150 - 2 x (10 + 16) = 98 units across and 44 down.
Caption tag(int id, const char* italian, QRectF box)
{
    return {id, QString::fromUtf8(italian), box, CaptionStyle::Tag};
}

// The order of the push_backs is the page order. A page put in the middle moves those after it to
// the next picture number and page name, so their picture files must be renumbered with them. In
// each entry the outer braces make the Page and the inner ones its list of captions, which are
// added to the screen in that order, later ones on top.
std::vector<Page> build()
{
    std::vector<Page> p;
    // The main menu.
    p.push_back({{title(400,
                        "Benvenuto in Vorlani! Tocca la linguetta arancione in basso per aprire il menu "
                        "principale.")}});
    p.push_back({{title(401, "Il menu principale: tocca AGGIUNGI MARIONETTA per scegliere un personaggio.")}});
    // Adding and posing a puppet.
    p.push_back({{title(402, "Tocca una marionetta e poi SCEGLI, o toccala due volte.")}});
    // The two lower cards span 24 to 376 and 392 to 744, so 16 units part them, and they end at
    // 880, above the 904 (1024 - 120) where the footer may begin.
    p.push_back({{title(403, "La marionetta è nella scena, selezionata."),
                  note(404, "Trascinala con un dito per spostarla.", QRectF(24, 730, 352, 150)),
                  note(405, "In alto: specchia, ruota, ingrandisci e riduci.", QRectF(8, 240, 170, 230)),
                  note(406, "A destra: mettila in posa e cambia l'ordine degli elementi.", QRectF(590, 300, 170, 260)),
                  note(407, "Tocca un punto vuoto per deselezionarla.", QRectF(392, 730, 352, 150))}});
    p.push_back({{title(408,
                        "Tocca due volte la marionetta per metterla in posa: trascina i pallini di mani e "
                        "piedi.")}});
    p.push_back({{title(409, "Trascina il corpo per spostarla mentre è in posa. Tocca OK quando hai finito.")}});
    // Variants.
    p.push_back({{title(410, "In posa compaiono questi tasti: cambiano viso, mani e altre parti."),
                  note(411, "Ogni tocco mostra la variante seguente.", QRectF(566, 400, 194, 200))}});
    // Objects.
    p.push_back({{title(412, "AGGIUNGI OGGETTO apre gli oggetti: tocca quello che vuoi aggiungere.")}});
    p.push_back({{title(413, "L'oggetto compare al centro: trascinalo dove vuoi."),
                  note(414, "Con i tasti in alto lo ruoti e ne cambi la grandezza.", QRectF(566, 250, 194, 250))}});
    // Balloons and their text window.
    p.push_back({{title(415, "AGGIUNGI FUMETTO mette un fumetto nella scena e apre la finestra del testo.")}});
    p.push_back({{title(416, "Scrivi le tue parole e tocca OK.")}});
    p.push_back({{title(417, "Nella finestra scegli la forma del fumetto e la grandezza del testo.")}});
    p.push_back({{title(418,
                        "Trascina la punta della coda verso chi parla. Tocca due volte il fumetto per "
                        "cambiare le parole.")}});
    // Backgrounds and framing.
    p.push_back({{title(419,
                        "CAMBIA SFONDO: tocca due volte un'immagine, o una delle sfumature di colore in cima "
                        "all'elenco.")}});
    // The fullest page. Along the bottom the tags run 8-270, 280-430, 436-586 and 596-760, so
    // widening one means moving its neighbours. The tallest ends at 890, still above the footer's
    // reach at 904.
    p.push_back({{title(420, "Uno sfondo con un'immagine si può inquadrare."),
                  note(421, "Trascinalo con un dito.", QRectF(8, 250, 150, 170)),
                  note(422, "Con due dita lo ingrandisci.", QRectF(610, 250, 150, 170)),
                  tag(423, "Tieni premute le frecce per spostarlo.", QRectF(8, 790, 262, 100)),
                  tag(424, "Più grande", QRectF(436, 790, 150, 64)), tag(425, "Più piccolo", QRectF(280, 790, 150, 64)),
                  tag(426, "OK: fatto", QRectF(596, 790, 164, 64))}});
    // The item menu's buttons, one by one.
    p.push_back({{title(427, "Specchia: gira l'elemento selezionato da destra a sinistra.")}});
    p.push_back({{title(428, "Ruota: tieni premuta una delle due frecce per far girare l'elemento da quella parte.")}});
    p.push_back({{title(429, "Ingrandisci e riduci: tieni premuto per cambiare la grandezza.")}});
    p.push_back({{title(430, "Porta avanti: mette l'elemento davanti a quello che copre."),
                  note(431, "Porta indietro: lo mette dietro.", QRectF(566, 480, 194, 170))}});
    p.push_back({{title(432, "Elimina: tocca il cestino, oppure trascina l'elemento sul cestino.")}});
    // Scene zoom.
    p.push_back({{title(433,
                        "Due dita ingrandiscono la scena, un dito su un punto vuoto la sposta; questo tasto "
                        "la rimette a posto.")}});
    // The gallery and sharing.
    p.push_back({{title(434,
                        "SALVA SULLA GALLERIA la salva e apre la galleria: tocca due volte una vignetta per "
                        "riaprirla, o creane una nuova.")}});
    p.push_back({{title(435,
                        "CONDIVIDI: salva l'immagine sul dispositivo, inviala per e-mail o pubblicala su Facebook o "
                        "Twitter.")}});
    // The custom puppet, in six steps.
    p.push_back({{title(436,
                        "Una marionetta con la tua faccia: tocca NUOVA MARIONETTA tra le marionette, poi "
                        "scatta o scegli una foto.")}});
    p.push_back({{title(437, "Passo 1: sposta, ingrandisci e ruota la foto finché il viso sta nella sagoma.")}});
    p.push_back({{title(438, "Passo 2: trascina i punti della sagoma lungo il contorno del viso.")}});
    // The lower notes end at 900, 4 units above the footer's reach, so they have no room to grow
    // downwards. The two tags start at 190, clear of the banner, which ends at 150.
    p.push_back({{title(439, "Passo 3: scegli un corpo per il viso."),
                  note(440, "Tocca due volte un corpo per sceglierlo.", QRectF(24, 812, 352, 88)),
                  note(441, "Scorri per vederne altri.", QRectF(392, 812, 352, 88)),
                  tag(442, "Indietro", QRectF(8, 190, 134, 64)), tag(443, "Avanti", QRectF(626, 190, 134, 64))}});
    p.push_back({{title(444,
                        "Passo 4: con i tasti sistema il viso sulla testa: spostalo, ingrandiscilo o "
                        "riducilo.")}});
    p.push_back({{title(445, "Passo 5: aggiungi capelli, cappelli, occhiali e baffi, e trascinali al loro posto.")}});
    p.push_back({{title(446,
                        "Passo 6: prova le pose e tocca OK: la nuova marionetta è nella scena e tra le "
                        "marionette.")}});
    return p;
}

}  // namespace

// The table lives until the program ends, so callers may keep the reference. HelpView takes its
// number of pages from this table's size.
const std::vector<Page>& pages()
{
    static const std::vector<Page> table = build();
    return table;
}

QString picturePath(int index)
{
    // The number is padded with zeros to two digits: index 0 gives 01, index 9 gives 10. The index
    // is not checked here; HelpPage::show turns away one outside the table first.
    return QStringLiteral("assets/Help/Help%1.jpg").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QString pageName(int index) { return QStringLiteral("page%1").arg(index + 1, 2, 10, QLatin1Char('0')); }

// Looked up at each call, not stored in the table, so a page takes the language in force when its
// captions are built.
QString captionText(const Caption& caption) { return QN::ML::Msg(caption.messageId, caption.italian); }

}  // namespace views::help
