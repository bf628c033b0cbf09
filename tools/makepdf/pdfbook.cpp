/*
 * Prints a styled Markdown document as an A4 PDF at 300 dpi. write reads the file and styles it
 * with MarkdownStyle into a QTextDocument measured on the PDF writer, with a page size equal to
 * the text area. It then draws the title page, any contents pages, and one PDF page per document
 * page, each with a footer. The contents must be counted before the text pages are numbered,
 * because those numbers start at 2 plus the number of contents pages. All geometry is in device
 * pixels converted from millimetres.
 */
#include "pdfbook.h"

#include "markdownstyle.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

constexpr int Dpi = 300;
// bodyRect subtracts these margins from the full sheet to get the text area.
const QMarginsF PageMarginsMm(22, 20, 22, 24); // left, top, right, bottom
const QColor TitleBand(0x2f, 0x80, 0xd0);
const QColor FooterGrey(0x66, 0x66, 0x66);

// Rounds to the nearest 300-dpi pixel: 22 mm gives 22×300/25.4 = 259.8, so 260.
int mmToPixels(qreal mm)
{
    return qRound(mm * Dpi / 25.4);
}

QRect bodyRect(const QRect &page)
{
    return page.adjusted(mmToPixels(PageMarginsMm.left()), mmToPixels(PageMarginsMm.top()),
                         -mmToPixels(PageMarginsMm.right()), -mmToPixels(PageMarginsMm.bottom()));
}

QFont bodyFont()
{
    QFont font(u"DejaVu Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.5);
    return font;
}

} // namespace

PdfBook::PdfBook(const Title &title) : info(title), body(bodyFont()) {}

bool PdfBook::write(const QString &markdownPath, const QString &pdfPath, QString *error) const
{
    QFile source(markdownPath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = u"cannot read %1: %2"_s.arg(markdownPath, source.errorString());
        return false;
    }
    const QString markdown = QString::fromUtf8(source.readAll());

    QPdfWriter writer(pdfPath);
    writer.setResolution(Dpi);
    // With zero margins, fullRectPixels covers the whole sheet; bodyRect then applies the book's
    // own margins.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // When the subtitle is empty, the PDF metadata title is just the title.
    writer.setTitle(info.subtitle.isEmpty() ? info.title : info.title + u" - "_s + info.subtitle);
    writer.setCreator(u"Velmorandi"_s);
    const QRect page = writer.pageLayout().fullRectPixels(Dpi);
    const QRect text = bodyRect(page);

    QTextDocument document;
    // Measuring on the writer makes the layout's font metrics match the 300-dpi device the painter
    // draws on.
    document.documentLayout()->setPaintDevice(&writer);
    MarkdownStyle(body).load(document, markdown, QFileInfo(markdownPath).absolutePath());
    // Set after loading, so pageCount and block positions are counted in pages as tall as the text
    // area.
    document.setPageSize(text.size());

    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = u"cannot write %1"_s.arg(pdfPath);
        return false;
    }
    // begin() has already opened the first page, so the title page is drawn without newPage.
    drawTitlePage(painter, page);

    const QList<Entry> entries = contents(document, text.height());
    const QFontMetricsF metrics(body, &writer);
    // The 1.7× line height must match drawContents. For example, 70 entries at 30 per page give 3
    // contents pages, so the text starts on page 5.
    const int tocPages = contentsPages(entries, metrics.height() * 1.7, text.height());
    const int firstTextPage = 2 + tocPages;
    if (tocPages > 0) {
        writer.newPage();
        drawContents(writer, painter, entries, firstTextPage);
    }

    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (int index = 0; index < document.pageCount(); ++index) {
        writer.newPage();
        const QRectF view(0, index * text.height(), text.width(), text.height());
        painter.save();
        // Shifting the painter up by index page heights and clipping to that slice shows one
        // layout page: index 1 shows y from h to 2h.
        painter.translate(text.left(), text.top() - view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        // Forces black text whatever the default palette holds.
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.restore();
        // Drawn after restore, so the footer is neither translated nor clipped.
        drawFooter(painter, page, firstTextPage + index);
    }
    if (!painter.end()) {
        *error = u"cannot finish %1"_s.arg(pdfPath);
        return false;
    }
    return true;
}

QList<PdfBook::Entry> PdfBook::contents(QTextDocument &document, qreal pageHeight) const
{
    QList<Entry> entries;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 2)
            continue;
        const qreal top = layout->blockBoundingRect(block).top();
        // The page is 1-based within the text: with a page height of 2900, a heading whose top is
        // at 3000 lands on page 2.
        entries.append({level, block.text(), int(top / pageHeight) + 1});
    }
    // A document of one chapter needs no table of contents.
    const auto chapters = std::count_if(entries.cbegin(), entries.cend(),
                                        [](const Entry &entry) { return entry.level == 1; });
    if (chapters < 2)
        entries.clear();
    return entries;
}

QFont PdfBook::titleFont(qreal pointSize) const
{
    QFont font = body;
    font.setBold(true);
    if (!info.titleFont.isEmpty()) {
        // The font file is added on every call. If it fails to load, the family list is empty and
        // the bold body font is used instead.
        const int id = QFontDatabase::addApplicationFont(info.titleFont);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            font = QFont(families.first());
            // A face loaded from a font file is used as it is, without synthetic bold.
            font.setBold(false);
        }
    }
    font.setPointSizeF(pointSize);
    return font;
}

void PdfBook::drawTitlePage(QPainter &painter, const QRect &page) const
{
    // The band is the top 30% of the page. The title is bottom-aligned in the band's upper 70%,
    // and the subtitle starts at 72% with 25% of the band's height.
    const int band = page.height() * 30 / 100;
    painter.fillRect(QRect(page.left(), page.top(), page.width(), band), TitleBand);
    painter.setPen(Qt::white);
    painter.setFont(titleFont(54));
    painter.drawText(QRect(page.left(), page.top(), page.width(), band * 70 / 100),
                     Qt::AlignHCenter | Qt::AlignBottom, info.title);
    painter.setFont(titleFont(20));
    painter.drawText(
        QRect(page.left(), page.top() + band * 72 / 100, page.width(), band * 25 / 100),
        Qt::AlignHCenter | Qt::AlignTop, info.subtitle);

    QSvgRenderer picture(info.picture);
    // An empty path or an invalid SVG draws no picture. Otherwise the picture is fitted into 72%
    // of the width by 42% of the height, centred, and placed 8% of the page height below the band.
    if (!info.picture.isEmpty() && picture.isValid()) {
        QSizeF size = picture.defaultSize();
        size.scale(page.width() * 0.72, page.height() * 0.42, Qt::KeepAspectRatio);
        const QRectF target(page.left() + (page.width() - size.width()) / 2,
                            page.top() + band + page.height() * 0.08, size.width(), size.height());
        picture.render(&painter, target);
    }

    QFont small = body;
    small.setPointSizeF(11);
    painter.setFont(small);
    painter.setPen(FooterGrey);
    // The footnote sits at the bottom of the text area and wraps when it is long.
    painter.drawText(bodyRect(page), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                     info.footnote);
}

int PdfBook::contentsPages(const QList<Entry> &entries, qreal lineHeight, qreal bodyHeight) const
{
    if (entries.isEmpty())
        return 0;
    // If 33 lines fit, 30 entries fit per page, so 31 entries need 2 pages. drawContents repeats
    // this formula, and the two must stay equal.
    const int linesPerPage = qMax(1, int(bodyHeight / lineHeight) - 3); // the heading takes 3
    return int((entries.size() + linesPerPage - 1) / linesPerPage);
}

void PdfBook::drawContents(QPdfWriter &writer, QPainter &painter, const QList<Entry> &entries,
                           int firstTextPage) const
{
    const QRect page = writer.pageLayout().fullRectPixels(Dpi);
    const QRect text = bodyRect(page);
    const QFontMetricsF metrics(body, &writer);
    const qreal lineHeight = metrics.height() * 1.7;
    const int linesPerPage = qMax(1, int(text.height() / lineHeight) - 3);
    const int indent = mmToPixels(7);
    for (int i = 0; i < entries.size(); ++i) {
        // Every linesPerPage entries a new page starts with its own heading; write has already
        // opened the first one.
        if (i % linesPerPage == 0) {
            if (i > 0)
                writer.newPage();
            QFont heading = body;
            heading.setPointSizeF(22);
            heading.setBold(true);
            painter.setFont(heading);
            painter.setPen(MarkdownStyle::headingColour(1));
            painter.drawText(QRectF(text.left(), text.top(), text.width(), lineHeight * 2),
                             Qt::AlignLeft | Qt::AlignTop, info.contentsTitle);
        }
        const Entry &entry = entries.at(i);
        QFont font = body;
        font.setBold(entry.level == 1);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // A baseline position: entries start three line heights down, below the heading.
        const qreal y = text.top() + lineHeight * (3 + i % linesPerPage);
        const qreal left = text.left() + (entry.level - 1) * indent;
        // Turns the 1-based text page into a book page: with firstTextPage 5, entry page 1 prints
        // as 5.
        const QString number = QString::number(firstTextPage - 1 + entry.page);
        const QFontMetricsF fontMetrics(font, &writer);
        const qreal numberLeft = text.right() - fontMetrics.horizontalAdvance(number);
        const QString title =
            fontMetrics.elidedText(entry.text, Qt::ElideRight, numberLeft - left - mmToPixels(8));
        painter.drawText(QPointF(left, y), title);
        painter.drawText(QPointF(numberLeft, y), number);
        const qreal dotsLeft = left + fontMetrics.horizontalAdvance(title) + mmToPixels(2);
        const qreal dotsRight = numberLeft - mmToPixels(2);
        const qreal dot = fontMetrics.horizontalAdvance(u". "_s);
        painter.setPen(FooterGrey);
        // Dots are laid out from the number leftwards, so they line up in columns across entries;
        // none are drawn when the gap is too narrow.
        for (qreal x = dotsRight - dot; x > dotsLeft; x -= dot)
            painter.drawText(QPointF(x, y), u"."_s);
    }
}

void PdfBook::drawFooter(QPainter &painter, const QRect &page, int number) const
{
    const QRect text = bodyRect(page);
    QFont small = body;
    small.setPointSizeF(8.5);
    painter.setFont(small);
    painter.setPen(FooterGrey);
    // The footer lies 8 mm below the text area, inside the bottom margin, 6 mm high, with a rule 2
    // mm above it.
    const int top = text.bottom() + mmToPixels(8);
    const QRect footer(text.left(), top, text.width(), mmToPixels(6));
    painter.drawLine(text.left(), top - mmToPixels(2), text.right(), top - mmToPixels(2));
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, info.footerText);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
}
