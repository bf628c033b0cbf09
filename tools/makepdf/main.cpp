// makepdf: makes an A4 PDF book (title page, contents, numbered pages) from a
// Markdown file. Run at build time with QT_QPA_PLATFORM=offscreen.
#include "pdfbook.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // Fonts, text layout and PDF painting need a QGuiApplication, so it is made before anything
    // else.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Makes an A4 PDF book from a Markdown file."_s);
    parser.addHelpOption();
    const QCommandLineOption title(u"title"_s, u"Title of the title page."_s, u"text"_s);
    const QCommandLineOption subtitle(u"subtitle"_s, u"Line under the title."_s, u"text"_s);
    const QCommandLineOption footnote(u"footnote"_s, u"Foot of the title page."_s, u"text"_s);
    const QCommandLineOption picture(u"picture"_s, u"SVG picture of the title page."_s, u"file"_s);
    const QCommandLineOption titleFont(u"title-font"_s, u"Font file for the title."_s, u"file"_s);
    const QCommandLineOption footer(u"footer"_s, u"Footer text of the pages."_s, u"text"_s);
    // Only the contents heading has a default. Every other option that is not given yields an
    // empty string; an empty subtitle, for example, leaves the PDF metadata title as the title
    // alone.
    const QCommandLineOption contents(u"contents-title"_s, u"Heading of the contents."_s, u"text"_s,
                                      u"Contents"_s);
    parser.addOptions({title, subtitle, footnote, picture, titleFont, footer, contents});
    parser.addPositionalArgument(u"markdown"_s, u"The Markdown source (UTF-8)."_s);
    parser.addPositionalArgument(u"pdf"_s, u"The PDF file to write."_s);
    // process() handles --help itself and exits on unknown options, before the checks below.
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    QTextStream err(stderr);
    // Exit codes: 2 for a wrong number of files, 1 when writing fails, 0 on success.
    if (files.size() != 2) {
        err << "makepdf: give the Markdown source and the PDF file\n";
        return 2;
    }
    PdfBook::Title info;
    info.title = parser.value(title);
    info.subtitle = parser.value(subtitle);
    info.footnote = parser.value(footnote);
    info.picture = parser.value(picture);
    info.titleFont = parser.value(titleFont);
    info.footerText = parser.value(footer);
    info.contentsTitle = parser.value(contents);

    QString error;
    // write fills error only when it returns false; the PdfBook is a temporary used for this
    // single call.
    if (!PdfBook(info).write(files.at(0), files.at(1), &error)) {
        err << "makepdf: " << error << '\n';
        return 1;
    }
    return 0;
}
