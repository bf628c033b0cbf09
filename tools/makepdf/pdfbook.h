#pragma once

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QString>

class QPainter;
class QPdfWriter;
class QTextDocument;

// An A4 book made from one Markdown file: a title page, a table of contents
// when the text has chapters, then the text with page numbers in the footer.
class PdfBook final {
  public:
    struct Title {
        QString title;         // large, in the title font
        QString subtitle;      // below the title
        QString footnote;      // at the foot of the title page
        QString picture;       // an SVG picture for the title page, may be empty
        QString titleFont;     // a font file for the title, may be empty
        QString footerText;    // printed on every text page beside the page number
        QString contentsTitle; // heading of the table of contents
    };

    explicit PdfBook(const Title &title);

    bool write(const QString &markdownPath, const QString &pdfPath, QString *error) const;

  private:
    struct Entry {
        int level = 0;
        QString text;
        int page = 0; // counted from the first text page, 1-based
    };

    QList<Entry> contents(QTextDocument &document, qreal pageHeight) const;
    QFont titleFont(qreal pointSize) const;
    void drawTitlePage(QPainter &painter, const QRect &page) const;
    int contentsPages(const QList<Entry> &entries, qreal lineHeight, qreal bodyHeight) const;
    void drawContents(QPdfWriter &writer, QPainter &painter, const QList<Entry> &entries,
                      int firstTextPage) const;
    void drawFooter(QPainter &painter, const QRect &page, int number) const;

    Title info;
    QFont body;
};
