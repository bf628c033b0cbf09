/*
 * Turns Markdown text into a styled QTextDocument ready for printing. load sets the body font, a
 * zero margin and a base URL, and lets Qt parse the Markdown. It then adds sharply rendered SVG
 * pictures as image resources, and restyles paragraphs, headings and top-level tables in place.
 * This order is required because setMarkdown rebuilds the blocks and clears the resources, so
 * pictures and formats added before it would be lost. Lengths are in 1/96-inch pixels and heading
 * sizes are in points.
 */
#include "markdownstyle.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Lengths in the document's formats are in pixels of 1/96 inch; the layout
// scales them to the device it draws on.
constexpr int PicturePixels = 300;    // an SVG picture is drawn this large, then scaled
constexpr qreal PictureHeightPx = 56; // pictures stand this high in the text (15 mm)
constexpr qreal ParagraphSpacingPx = 6;

qreal headingSizePt(int level)
{
    switch (level) {
    case 1:
        return 22;
    case 2:
        return 15;
    default:
        return 12.5;
    }
}

// The longer side becomes 300 pixels and the aspect ratio is kept, so a 100×50 default size gives
// a 300×150 image. An invalid or unreadable file gives a null image, which addPictures skips.
QImage renderSvg(const QString &path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QImage();
    QSize size = renderer.defaultSize();
    size.scale(PicturePixels, PicturePixels, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill lets the page show through wherever the SVG draws nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

MarkdownStyle::MarkdownStyle(const QFont &bodyFont) : body(bodyFont) {}

// Static so that PdfBook can give the contents heading the chapter colour; every level other than
// 1 gets the second colour.
QColor MarkdownStyle::headingColour(int level)
{
    return level == 1 ? QColor(0x1f, 0x5f, 0xa8) : QColor(0xc2, 0x4a, 0x1c);
}

void MarkdownStyle::load(QTextDocument &document, const QString &markdown,
                         const QString &baseFolder) const
{
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    // The trailing slash makes relative names resolve inside the folder: a base of /a/b/ with
    // pic.svg gives /a/b/pic.svg, not /a/pic.svg.
    document.setBaseUrl(QUrl::fromLocalFile(QDir(baseFolder).absolutePath() + u'/'));
    document.setMarkdown(markdown); // clears the document's resources: pictures come after
    addPictures(document, markdown, baseFolder);
    styleBlocks(document);
    styleTables(document);
}

void MarkdownStyle::addPictures(QTextDocument &document, const QString &markdown,
                                const QString &baseFolder) const
{
    // Matches only inline image links whose target ends in .svg and has no spaces or ')'. Group 1
    // is the path as written; any other picture is left to the document's own loading.
    static const QRegularExpression picture(uR"(!\[[^\]]*\]\(([^)\s]+\.svg)\))"_s);
    for (const auto &match : picture.globalMatch(markdown)) {
        const QString name = match.captured(1);
        const QImage image = renderSvg(QDir(baseFolder).filePath(name));
        // The key is the name resolved against the base URL, so the document finds the rendered
        // image under the URL it resolves the picture name to.
        if (!image.isNull())
            document.addResource(QTextDocument::ImageResource,
                                 document.baseUrl().resolved(QUrl(name)), image);
    }
}

void MarkdownStyle::styleBlocks(QTextDocument &document) const
{
    // begin()/next() walk every block in document order, including the blocks inside table cells.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0) {
            // Headings skip the paragraph spacing and line height below and get only the heading
            // style.
            styleHeading(document, block.position(), level);
            continue;
        }
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        format.setBottomMargin(ParagraphSpacingPx);
        // Each paragraph gets 118% line height and 6 px of space after it.
        format.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(format);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QTextCharFormat charFormat = it.fragment().charFormat();
            if (!charFormat.isImageFormat())
                continue;
            QTextImageFormat image = charFormat.toImageFormat();
            const QImage picture =
                document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            // A missing or zero-height picture keeps its format; this check also stops the width
            // calculation below from dividing by zero.
            if (picture.isNull() || picture.height() == 0)
                continue;
            image.setHeight(PictureHeightPx);
            // The aspect ratio is kept, so a 300×150 picture becomes 112×56 px.
            image.setWidth(PictureHeightPx * picture.width() / picture.height());
            QTextCursor pictureCursor(&document);
            // The selection covers exactly this fragment, so setCharFormat replaces only the
            // picture's format.
            pictureCursor.setPosition(it.fragment().position());
            pictureCursor.setPosition(it.fragment().position() + it.fragment().length(),
                                      QTextCursor::KeepAnchor);
            pictureCursor.setCharFormat(image);
        }
    }
}

void MarkdownStyle::styleHeading(QTextDocument &document, int position, int level) const
{
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    QTextBlockFormat blockFormat = cursor.blockFormat();
    // The margins scale with the point size but are set as pixels: a level-2 heading gets 13.5
    // above and 6.75 below. A chapter gets nothing above, because it starts a page.
    blockFormat.setTopMargin(level == 1 ? 0 : headingSizePt(level) * 0.9);
    blockFormat.setBottomMargin(headingSizePt(level) * 0.45);
    if (level == 1 && position > 0) // a chapter starts a page; the first one already does
        blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(blockFormat);
    // Selecting to the end of the block limits the merge to the heading text. Merging keeps any
    // properties not set here, such as italics.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat charFormat;
    charFormat.setFontFamilies(body.families());
    charFormat.setFontPointSize(headingSizePt(level));
    charFormat.setFontWeight(QFont::Bold);
    charFormat.setForeground(headingColour(level));
    cursor.mergeCharFormat(charFormat);
}

void MarkdownStyle::styleTables(QTextDocument &document) const
{
    // Only the root frame's direct children are checked, so a table nested inside another frame
    // keeps its Markdown format.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (table == nullptr)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.75);
        format.setBorderBrush(QColor(0xa0, 0xa8, 0xb4));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        // Collapsed borders with zero cell spacing give single 0.75 px rules between cells. The
        // table spans the full text width and has 12 px of space after it.
        format.setBorderCollapse(true);
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setBottomMargin(ParagraphSpacingPx * 2);
        table->setFormat(format);
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
                cellFormat.setBorder(0.75);
                cellFormat.setBorderBrush(QColor(0xa0, 0xa8, 0xb4));
                cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cellFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                // The first row is always shaded as a header row.
                if (row == 0)
                    cellFormat.setBackground(QColor(0xe8, 0xf0, 0xfa));
                cell.setFormat(cellFormat);
            }
        }
    }
}
