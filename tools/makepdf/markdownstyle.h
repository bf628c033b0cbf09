#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QTextDocument;

// The typography of a document made from Markdown: body font, headings that
// stand out (a chapter starts on a new page), ruled tables and pictures of a
// fixed height. Markdown itself carries none of this.
class MarkdownStyle final {
  public:
    explicit MarkdownStyle(const QFont &bodyFont);

    // Loads `markdown` into `document` and styles it. SVG pictures named in
    // the text are rendered sharply, relative to `baseFolder`.
    void load(QTextDocument &document, const QString &markdown, const QString &baseFolder) const;

    static QColor headingColour(int level);

  private:
    void addPictures(QTextDocument &document, const QString &markdown,
                     const QString &baseFolder) const;
    void styleBlocks(QTextDocument &document) const;
    void styleTables(QTextDocument &document) const;
    void styleHeading(QTextDocument &document, int position, int level) const;

    QFont body;
};
