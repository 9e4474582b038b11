/*
 * Turns bracketed trees into LaTeX and compares the text character for character with what is
 * expected. A test mostly takes the same path: the bracketed string becomes a Tree, the options
 * and a LatexSetup are filled in, and latexDocument returns either a snippet to paste or a whole
 * document. Marks and glosses reach it inside the options, parsed from one line of text, while
 * direction, font name and style come in the LatexSetup. The helpers for escaping, for characters
 * beyond the basic plane and for names are also called directly, without a tree. The tests share
 * no state, so they can run in any order.
 */
#include "export/LatexExport.h"
#include "export/LatexFonts.h"
#include "grammar/Trace.h"
#include "marks/Marks.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QtTest>

#include <memory>

namespace {

// The structure alone: LaTeX needs no widths.
struct Tree {
    // The node that readTree hangs the constituents under. It has no label of its own in the
    // output, so a string such as (NP(N(a)))(VP(V(b))) can yield two trees side by side.
    std::unique_ptr<NODE> top = std::make_unique<NODE>(0, nullptr, QString());
    explicit Tree(const QString& bracketed)
    {
        // Named on purpose: it lives until the constructor ends and so covers the call to
        // readTree. An unnamed temporary would be gone before the reading starts.
        trace::Capture quiet;
        TreeBuilder::readTree(top.get(), bracketed, {});
    }
    // The tree is handed to destroyTree instead of being left to the smart pointer's own deletion;
    // top is not to be used after the move. Tests pass top.get() to latexDocument, so the Tree
    // must outlive that call.
    ~Tree() { destroyTree(std::move(top)); }
};

// A style apart from the window's defaults, so each field can be told.
DiagramStyle look()
{
    // The values come back in the styled rows of choices_data. A size is written with a line
    // spacing of 1.2 times itself, so 12 gives 12pt and 14.4pt, and 9 gives 9pt and 10.8pt.
    // Colours are written as six hex digits: (0, 0, 128) becomes 000080 and (204, 0, 0) becomes
    // CC0000. A change here means changing those expected texts too.
    DiagramStyle style;
    style.terminalNodeFont.setPointSizeF(12);
    style.otherNodeFont.setPointSizeF(9);
    style.terminalNodeColor = QColor(0, 0, 128);
    style.otherNodeColor = QColor(0x33, 0x66, 0x99);
    style.lineColor = QColor(204, 0, 0);
    style.lineWidthPt = 0.75;
    return style;
}

// Sets just the format, the package and the choice between snippet and document. The example, fit,
// style, marks and glosses keep their defaults, and a test that needs them sets them on the
// returned copy.
ExportOptions latex(LatexPackage package, bool document)
{
    ExportOptions o;
    o.format = ExportFormat::Latex;
    o.latexPackage = package;
    o.latexStandalone = document;
    return o;
}

// A clause's marks as the marks file writes them.
QVector<Mark> marksOf(const QString& line)
{
    // Goes through the parser of the marks file instead of building Mark values by hand, so the
    // tests that use it depend on that syntax as well.
    return MarksLine::fromText(line).marks();
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is no test itself: it
// runs before the slot of the same name and fills the table, and the test then runs once for each
// row.
class TestLatexExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void snippets_data()
    {
        // Values in a row are streamed in the order of these columns, and QFETCH must repeat the
        // column's name and type exactly, or the test aborts. The package travels as an int, which
        // needs no metatype declaration, and is cast back in the test.
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("package");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("text");
        const int forest = int(LatexPackage::Forest);
        const int qtree = int(LatexPackage::Qtree);

        // A node stays on one line as long as it and its descendants have a single child each. The
        // first line of a snippet is a LaTeX comment naming the package, because a snippet has no
        // preamble to load it in.
        QTest::newRow("forest: a chain stays on one line")
            << "(NP(N(dogs)))" << forest << false
            << "% Needs \\usepackage{forest} in the preamble.\n"
               "\\begin{forest}\n"
               "[NP [N [dogs]]]\n"
               "\\end{forest}\n";
        // S and NP have two children each, so their children go on lines of their own, two blanks
        // deeper per level, and their closing brackets return to the node's own column. VP is a
        // chain and stays whole on its line.
        QTest::newRow("forest: branches indented, closing bracket below")
            << "(S(NP(Det(the))(N(dogs)))(VP(V(bark))))" << forest << false
            << "% Needs \\usepackage{forest} in the preamble.\n"
               "\\begin{forest}\n"
               "[S\n"
               "  [NP\n"
               "    [Det [the]]\n"
               "    [N [dogs]]\n"
               "  ]\n"
               "  [VP [V [bark]]]\n"
               "]\n"
               "\\end{forest}\n";
        // The blank before each closing bracket matters: qtree reads words up to a blank, and a
        // bracket set directly against the word would be taken as part of it.
        QTest::newRow("qtree: leaves bare, phrases with a dot")
            << "(S(NP(N(dogs)))(VP(V(bark))))" << qtree << false
            << "% Needs \\usepackage{qtree} in the preamble.\n"
               "\\Tree [.S\n"
               "  [.NP [.N dogs ] ]\n"
               "  [.VP [.V bark ] ]\n"
               "]\n";
        // A forest environment holds one root, so each constituent gets its own, with \quad
        // between them. The note about the package is still written once, at the top.
        QTest::newRow("two top-level constituents side by side")
            << "(NP(N(a)))(VP(V(b)))" << forest << false
            << "% Needs \\usepackage{forest} in the preamble.\n"
               "\\begin{forest}\n[NP [N [a]]]\n\\end{forest}\n"
               "\\quad\n"
               "\\begin{forest}\n[VP [V [b]]]\n\\end{forest}\n";
        // Square brackets delimit nodes in forest and a comma starts a node's options, so an
        // unbraced a,b would lose its second half to the options. N[pl] also shows that the reader
        // of the bracketed text takes square brackets as ordinary letters of a label.
        QTest::newRow("forest: brackets, commas and blanks at the ends braced")
            << "(N[pl](a,b)(= x)( y))" << forest << false
            << "% Needs \\usepackage{forest} in the preamble.\n"
               "\\begin{forest}\n"
               "[{N[pl]}\n"
               "  [{a,b}]\n"
               "  [{= x}]\n"
               "  [{ y}]\n"
               "]\n"
               "\\end{forest}\n";
        // Without braces, New York would become two leaves in qtree. The empty pair () is still a
        // child, and it has to be written as {} because nothing at all would make the leaf vanish
        // from the tree.
        QTest::newRow("qtree: inner blanks and empty labels braced")
            << "(N(New York)())" << qtree << false
            << "% Needs \\usepackage{qtree} in the preamble.\n"
               "\\Tree [.N\n"
               "  {New York}\n"
               "  {}\n"
               "]\n";
        // The children keep their reading order in the text, and grow'=south makes forest lay them
        // out from the right. The Arabic words alone are wrapped in \beginR and \endR, while S, NP
        // and the other Latin labels are left as they are. The font note leaves Amiri out of the
        // replacements, since it is the font that would be missing.
        QTest::newRow("forest: right to left grows mirrored, for xelatex")
            << QString::fromUtf8("(S(NP(N(الولد)))(VP(V(قرأ))))") << forest << true
            << QString::fromUtf8(
                   "% Needs \\usepackage{forest} in the preamble.\n"
                   "% Compile with xelatex, with \\usepackage{fontspec}, "
                   "\\newfontfamily\\quorvanefont[Script=Arabic]{Amiri} and \\TeXXeTstate=1 in "
                   "the preamble.\n"
                   "% Should Amiri be missing, a font that covers these labels will do: Noto Naskh "
                   "Arabic, Scheherazade New, DejaVu Sans or Amiri-Regular.ttf.\n"
                   "\\begin{forest} for tree={font=\\quorvanefont, grow'=south}\n"
                   "[S\n"
                   "  [NP [N [\\beginR الولد\\endR]]]\n"
                   "  [VP [V [\\beginR قرأ\\endR]]]\n"
                   "]\n"
                   "\\end{forest}\n");
        // No option mirrors the tree here, so the children themselves are written in reverse: VP
        // comes before NP. The labels need braces because the blank after \beginR would otherwise
        // split them into two leaves. The outer braces keep the font change from reaching the text
        // after the tree.
        QTest::newRow("qtree: right to left writes the children from the right")
            << QString::fromUtf8("(S(NP(N(الولد)))(VP(V(قرأ))))") << qtree << true
            << QString::fromUtf8(
                   "% Needs \\usepackage{qtree} in the preamble.\n"
                   "% Compile with xelatex, with \\usepackage{fontspec}, "
                   "\\newfontfamily\\quorvanefont[Script=Arabic]{Amiri} and \\TeXXeTstate=1 in "
                   "the preamble.\n"
                   "% Should Amiri be missing, a font that covers these labels will do: Noto Naskh "
                   "Arabic, Scheherazade New, DejaVu Sans or Amiri-Regular.ttf.\n"
                   "{\\quorvanefont\n"
                   "\\Tree [.S\n"
                   "  [.VP [.V {\\beginR قرأ\\endR} ] ]\n"
                   "  [.NP [.N {\\beginR الولد\\endR} ] ]\n"
                   "]\n"
                   "}\n");
    }
    void snippets()
    {
        QFETCH(QString, tree);
        QFETCH(int, package);
        QFETCH(bool, rtl);
        QFETCH(QString, text);
        const Tree t(tree);
        // Amiri is passed for every row, yet the font lines appear just in the two Arabic rows:
        // the labels decide whether a font is asked for, not the presence of a name in the setup.
        QCOMPARE(latexDocument(t.top.get(), latex(LatexPackage(package), false),
                     LatexSetup { rtl, QStringLiteral("Amiri"), {} }),
            text);
    }

    void documents_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("text");
        // Plain ASCII needs no font or encoding line, so the same document compiles with either
        // program.
        QTest::newRow("ascii: for pdflatex and xelatex alike")
            << "(NP(N(dogs)))"
            << "\\documentclass{article}\n"
               "\\usepackage{forest}\n"
               "\\pagestyle{empty}\n"
               "\\begin{document}\n"
               "\\begin{forest}\n[NP [N [dogs]]]\n\\end{forest}\n"
               "\\end{document}\n";
        // The test on \XeTeXrevision is made while LaTeX runs, not while exporting. Under xelatex
        // the name is defined and fontenc is skipped; under pdflatex it is undefined and T1 is
        // loaded. An accented Latin letter alone does not bring in fontspec or the language's
        // font.
        QTest::newRow("accented Latin: T1 for pdflatex only")
            << QString::fromUtf8("(NP(N(café)))")
            << QString::fromUtf8("\\documentclass{article}\n"
                                 "\\ifdefined\\XeTeXrevision\\else\\usepackage[T1]{fontenc}\\fi\n"
                                 "\\usepackage{forest}\n"
                                 "\\pagestyle{empty}\n"
                                 "\\begin{document}\n"
                                 "\\begin{forest}\n[NP [N [café]]]\n\\end{forest}\n"
                                 "\\end{document}\n");
        // The font tests are nested, each one sitting in the "missing" branch of the one before.
        // Four tests therefore leave four branches to close, which with the brace of the last name
        // makes five closing braces after FreeSerif.otf. The percent sign at a line's end keeps
        // the line break from becoming a blank.
        QTest::newRow("Greek: the font set up for xelatex, with free fallbacks, no script named")
            << QString::fromUtf8("(NP(N(λόγος)))")
            << QString::fromUtf8("\\documentclass{article}\n"
                                 "% Compile with xelatex.\n"
                                 "\\usepackage{fontspec}\n"
                                 "% The first installed font of each list sets the labels; "
                                 "should none be, fontspec names the last.\n"
                                 "\\IfFontExistsTF{Amiri}{\\def\\quorvanefontname{Amiri}}{%\n"
                                 "\\IfFontExistsTF{Noto Serif}{\\def\\quorvanefontname{Noto "
                                 "Serif}}{%\n"
                                 "\\IfFontExistsTF{DejaVu Serif}{\\def\\quorvanefontname{DejaVu "
                                 "Serif}}{%\n"
                                 "\\IfFontExistsTF{FreeSerif}{\\def\\quorvanefontname{FreeSerif}}"
                                 "{%\n"
                                 "\\def\\quorvanefontname{FreeSerif.otf}}}}}\n"
                                 "\\newfontfamily\\quorvanefont{\\quorvanefontname}\n"
                                 "\\TeXXeTstate=1\n"
                                 "\\usepackage{forest}\n"
                                 "\\pagestyle{empty}\n"
                                 "\\begin{document}\n"
                                 "\\begin{forest} for tree={font=\\quorvanefont}\n"
                                 "[NP [N [λόγος]]]\n\\end{forest}\n"
                                 "\\end{document}\n");
    }
    void documents()
    {
        QFETCH(QString, tree);
        QFETCH(QString, text);
        const Tree t(tree);
        // Package, direction and font are the same for all rows, so the label's characters are the
        // sole reason for the differences between the preambles.
        QCOMPARE(latexDocument(t.top.get(), latex(LatexPackage::Forest, true),
                     LatexSetup { false, QStringLiteral("Amiri"), {} }),
            text);
    }

    void escapes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "NP"
                               << "NP";
        // The empty braces end the command; without them the following b would be read as part of
        // its name. They also show why escaping has to work in one pass: if braces were escaped
        // after the backslash was replaced, these would turn into \{\} and be printed.
        QTest::newRow("backslash") << "a\\b"
                                   << "a\\textbackslash{}b";
        QTest::newRow("braces") << "{x}"
                                << "\\{x\\}";
        QTest::newRow("dollar ampersand hash") << "$&#"
                                               << "\\$\\&\\#";
        // An escaped caret or tilde, as \^ or \~, would be an accent placed over the next
        // character, so the named commands are used instead, each closed by empty braces.
        QTest::newRow("caret and tilde") << "^~"
                                         << "\\textasciicircum{}\\textasciitilde{}";
        QTest::newRow("underscore and percent") << "N_1%"
                                                << "N\\_1\\%";
        // Letters outside ASCII pass through as they are, and the underscore between them is still
        // escaped. Whether a font is needed for them is settled elsewhere, by latexDocument.
        QTest::newRow("utf-8 kept") << QString::fromUtf8("é_ب") << QString::fromUtf8("é\\_ب");
        // The literal is split because a hex escape in C++ takes as many hex digits as follow, and
        // b is one: joined, it would read as \x01b. Both control characters, 0x01 and 0x7f, are
        // expected to disappear without a blank in their place.
        QTest::newRow("control characters left out") << QString("a\x01"
                                                                "b\x7f")
                                                     << "ab";
    }
    void escapes()
    {
        QFETCH(QString, label);
        QFETCH(QString, escaped);
        QCOMPARE(latexEscape(label), escaped);
    }

    // A label's specials reach the tree escaped, inside whatever braces the
    // package needs.
    void escapedInsideTheTree()
    {
        // The leaf 50%{x} holds braces but no comma or square bracket, so after escaping it stands
        // without protecting braces. Escaped braces of the label do not count as a reason to add
        // real ones.
        const Tree t(QStringLiteral("(N_1(50%{x}))"));
        QCOMPARE(latexDocument(t.top.get(), latex(LatexPackage::Forest, false), LatexSetup()),
            QStringLiteral("% Needs \\usepackage{forest} in the preamble.\n"
                           "\\begin{forest}\n[N\\_1 [50\\%\\{x\\}]]\n\\end{forest}\n"));
    }

    // The font's name comes from the settings file: whatever it holds, the
    // preamble still reads.
    void fontNameCannotBreakThePreamble()
    {
        // The label has to be Greek: an ASCII tree would ask for no font, and the name would not
        // appear in the document at all.
        const Tree t(QString::fromUtf8("(NP(N(λόγος)))"));
        const QString doc = latexDocument(t.top.get(), latex(LatexPackage::Forest, true),
            LatexSetup { false, QString("Bad}%\\Font\x01 Name"), {} });
        // The closing brace, the percent sign, the backslash and the control character are
        // dropped, while the inner blank is kept because real font names have blanks. Each of the
        // three would do harm: the brace would close \IfFontExistsTF's argument early, the percent
        // sign would hide the rest of the line, and the backslash would start a command.
        QVERIFY2(
            doc.contains("\\IfFontExistsTF{BadFont Name}{\\def\\quorvanefontname{BadFont Name}}"
                         "{%\n"),
            qPrintable(doc));
    }

    // The whole document tries the language's font, then free fonts that
    // cover the labels' script: a name xelatex cannot find (an alias such
    // as Times New Roman on many systems) no longer leaves the labels out.
    void fontFallbacks_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("fonts"); // the lines between fontspec and \TeXXeTstate
        const QString intro = "% The first installed font of each list sets the labels; should "
                              "none be, fontspec names the last.\n";
        // Arabic gets five tests, the language's font first and then four free ones, and six
        // closing braces at the end. The last entry is a file name, not a font name, and is set
        // without a test, so fontspec has something definite to complain about. The Script option
        // tells fontspec to shape the letters as Arabic.
        QTest::newRow("Arabic in an alias-only font")
            << QString::fromUtf8("(NP(N(الولد)))") << "Times New Roman"
            << intro
                + "\\IfFontExistsTF{Times New Roman}{\\def\\quorvanefontname{Times New Roman}}{%\n"
                  "\\IfFontExistsTF{Amiri}{\\def\\quorvanefontname{Amiri}}{%\n"
                  "\\IfFontExistsTF{Noto Naskh Arabic}{\\def\\quorvanefontname{Noto Naskh "
                  "Arabic}}{%\n"
                  "\\IfFontExistsTF{Scheherazade New}{\\def\\quorvanefontname{Scheherazade "
                  "New}}{%\n"
                  "\\IfFontExistsTF{DejaVu Sans}{\\def\\quorvanefontname{DejaVu Sans}}{%\n"
                  "\\def\\quorvanefontname{Amiri-Regular.ttf}}}}}}\n"
                  "\\newfontfamily\\quorvanefont[Script=Arabic]{\\quorvanefontname}\n";
        // The list follows the script of the labels, not the font given: with the same Times New
        // Roman as the Arabic row, both the fallbacks and the Script option differ.
        QTest::newRow("Hebrew") << QString::fromUtf8("(NP(N(שלום)))") << "Times New Roman"
                                << intro
                + "\\IfFontExistsTF{Times New Roman}{\\def\\quorvanefontname{Times New Roman}}{%\n"
                  "\\IfFontExistsTF{Noto Serif Hebrew}{\\def\\quorvanefontname{Noto Serif "
                  "Hebrew}}{%\n"
                  "\\IfFontExistsTF{David CLM}{\\def\\quorvanefontname{David CLM}}{%\n"
                  "\\IfFontExistsTF{DejaVu Sans}{\\def\\quorvanefontname{DejaVu Sans}}{%\n"
                  "\\def\\quorvanefontname{FreeSerif.otf}}}}}\n"
                  "\\newfontfamily\\quorvanefont[Script=Hebrew]{\\quorvanefontname}\n";
        // These characters lie in the basic plane, so they are set in the main font and no second
        // font command is declared. The Script option is left out, as it is for Greek.
        QTest::newRow("Chinese") << QString::fromUtf8("(NP(N(漢字)))") << "SimSun"
                                 << intro
                + "\\IfFontExistsTF{SimSun}{\\def\\quorvanefontname{SimSun}}{%\n"
                  "\\IfFontExistsTF{Noto Serif CJK SC}{\\def\\quorvanefontname{Noto Serif CJK "
                  "SC}}{%\n"
                  "\\IfFontExistsTF{Noto Sans CJK SC}{\\def\\quorvanefontname{Noto Sans CJK "
                  "SC}}{%\n"
                  "\\IfFontExistsTF{Droid Sans Fallback}{\\def\\quorvanefontname{Droid Sans "
                  "Fallback}}{%\n"
                  "\\def\\quorvanefontname{FandolSong-Regular.otf}}}}}\n"
                  "\\newfontfamily\\quorvanefont{\\quorvanefontname}\n";
        // The comparison with the fallbacks ignores case: amiri matches Amiri, so the fallback is
        // left out and the name stays as it was given. Four tests remain instead of five.
        // Amiri-Regular.ttf is still the last resort, since it is a file name and does not match.
        QTest::newRow("the language's font among the fallbacks is tried once")
            << QString::fromUtf8("(NP(N(الولد)))") << "amiri"
            << intro
                + "\\IfFontExistsTF{amiri}{\\def\\quorvanefontname{amiri}}{%\n"
                  "\\IfFontExistsTF{Noto Naskh Arabic}{\\def\\quorvanefontname{Noto Naskh "
                  "Arabic}}{%\n"
                  "\\IfFontExistsTF{Scheherazade New}{\\def\\quorvanefontname{Scheherazade "
                  "New}}{%\n"
                  "\\IfFontExistsTF{DejaVu Sans}{\\def\\quorvanefontname{DejaVu Sans}}{%\n"
                  "\\def\\quorvanefontname{Amiri-Regular.ttf}}}}}\n"
                  "\\newfontfamily\\quorvanefont[Script=Arabic]{\\quorvanefontname}\n";
        // An empty font name simply leaves out the first test. The main list is still written, as
        // the labels include an ordinary x, and two more lists follow: U+1D400 asks for a math
        // font and U+1F600 for a symbol font. Each list stores its choice under its own name, so
        // the three do not overwrite one another. The literals are UTF-32 because these code
        // points would take two units each in UTF-16.
        QTest::newRow("no language font: the free fonts alone, each group beyond the basic plane "
                      "its own")
            << QString::fromUcs4(U"(NP(N(x\U0001D400))(A(\U0001F600)))") << QString()
            << intro
                + "\\IfFontExistsTF{Noto Serif}{\\def\\quorvanefontname{Noto Serif}}{%\n"
                  "\\IfFontExistsTF{DejaVu Serif}{\\def\\quorvanefontname{DejaVu Serif}}{%\n"
                  "\\IfFontExistsTF{FreeSerif}{\\def\\quorvanefontname{FreeSerif}}{%\n"
                  "\\def\\quorvanefontname{FreeSerif.otf}}}}\n"
                  "\\newfontfamily\\quorvanefont{\\quorvanefontname}\n"
                  "\\IfFontExistsTF{STIX Two Math}{\\def\\quorvanemathfontname{STIX Two Math}}{%\n"
                  "\\IfFontExistsTF{Noto Sans Math}{\\def\\quorvanemathfontname{Noto Sans "
                  "Math}}{%\n"
                  "\\def\\quorvanemathfontname{latinmodern-math.otf}}}\n"
                  "\\newfontfamily\\quorvanemathfont{\\quorvanemathfontname}\n"
                  "\\IfFontExistsTF{Noto Emoji}{\\def\\quorvanesymbolfontname{Noto Emoji}}{%\n"
                  "\\IfFontExistsTF{Symbola}{\\def\\quorvanesymbolfontname{Symbola}}{%\n"
                  "\\def\\quorvanesymbolfontname{DejaVu Sans}}}\n"
                  "\\newfontfamily\\quorvanesymbolfont{\\quorvanesymbolfontname}\n";
    }
    void fontFallbacks()
    {
        QFETCH(QString, tree);
        QFETCH(QString, font);
        QFETCH(QString, fonts);
        const Tree t(tree);
        const QString doc = latexDocument(
            t.top.get(), latex(LatexPackage::Forest, true), LatexSetup { false, font, {} });
        const QString head = "\\usepackage{fontspec}\n";
        const int from = doc.indexOf(head) + head.size();
        // Cuts out the text from just after the fontspec line up to \TeXXeTstate=1. The rows can
        // then list font lines alone, and a change to the rest of the preamble is caught in
        // documents_data instead of in every row here.
        QCOMPARE(doc.mid(from, doc.indexOf("\\TeXXeTstate=1\n") - from), fonts);
    }

    // The snippet says what the labels need: the fallbacks, and a font for
    // the characters beyond the basic plane, which go to it a run at a time.
    void snippetNamesTheFontsItNeeds()
    {
        // The two math letters stand between x and y to show both ends of the run: one group opens
        // before the first, closes after the second, and y is back in the main font. A snippet
        // cannot test for fonts in a preamble it does not own, so the alternatives are given in
        // words.
        const Tree t(QString::fromUcs4(U"(NP(N(x\U0001D400\U0001D401y)))"));
        QCOMPARE(latexDocument(t.top.get(), latex(LatexPackage::Forest, false),
                     LatexSetup { false, QStringLiteral("Times New Roman"), {} }),
            QString::fromUcs4(
                U"% Needs \\usepackage{forest} in the preamble.\n"
                U"% Compile with xelatex, with \\usepackage{fontspec}, "
                U"\\newfontfamily\\quorvanefont{Times New Roman} and \\TeXXeTstate=1 in the "
                U"preamble.\n"
                U"% Should Times New Roman be missing, a font that covers these labels will do: "
                U"Noto Serif, DejaVu Serif, FreeSerif or FreeSerif.otf.\n"
                U"% For the characters beyond the basic plane also "
                U"\\newfontfamily\\quorvanemathfont{STIX Two Math} (or Noto Sans Math or "
                U"latinmodern-math.otf).\n"
                U"\\begin{forest} for tree={font=\\quorvanefont}\n"
                U"[NP [N [x{\\quorvanemathfont \U0001D400\U0001D401}y]]]\n"
                U"\\end{forest}\n"));
    }

    void wideCharacters_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("written");
        // The underscore comes out unescaped: this function just switches fonts, and escaping is
        // the work of latexEscape.
        QTest::newRow("basic plane untouched")
            << QString::fromUtf8("café_ب") << QString::fromUtf8("café_ب");
        // Two neighbours of the same kind share one group. The blank after the command ends its
        // name and is swallowed by TeX, so no gap is printed before the letters.
        QTest::newRow("a run of math letters in one group")
            << QString::fromUcs4(U"x\U0001D400\U0001D401y")
            << QString::fromUcs4(U"x{\\quorvanemathfont \U0001D400\U0001D401}y");
        // Four neighbours from four ranges: U+1D400 takes the math font, U+1F600 the symbol font,
        // U+20000 the Han font and U+10330 the general one. A group must close as soon as the
        // range changes, even with no ordinary character between.
        QTest::newRow("each group its own font")
            << QString::fromUcs4(U"\U0001D400\U0001F600\U00020000\U00010330")
            << QString::fromUcs4(U"{\\quorvanemathfont \U0001D400}{\\quorvanesymbolfont "
                                 U"\U0001F600}{\\quorvanehanfont \U00020000}{\\quorvanewidefont "
                                 U"\U00010330}");
    }
    void wideCharacters()
    {
        QFETCH(QString, label);
        QFETCH(QString, written);
        QCOMPARE(withWideCharactersSwitched(label), written);
    }

    // tikz-qtree, the style kept in forest, the numbered examples and the fit
    // to the line, each as a snippet and together in a document.
    void choices_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("package");
        QTest::addColumn<int>("example");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<bool>("style");
        QTest::addColumn<bool>("document");
        QTest::addColumn<QString>("text");
        const int forest = int(LatexPackage::Forest);
        const int tikz = int(LatexPackage::TikzQtree);
        const int qtree = int(LatexPackage::Qtree);
        const int none = int(LatexExample::None);
        const QString dogs = "(S(NP(N(dogs)))(VP(V(bark))))";
        // Ends with \end{forest} but does not contain the matching \begin, because the options
        // after \begin{forest} are what the rows vary.
        const QString forestDogs = "[S\n  [NP [N [dogs]]]\n  [VP [V [bark]]]\n]\n\\end{forest}\n";

        // The tree's text is the same as for qtree; the packages differ in the name in the note.
        // Without an arrow to draw there is no tikzpicture around it, unlike the rows in
        // marks_data.
        QTest::newRow("tikz-qtree: qtree's brackets, its own package")
            << dogs << tikz << none << false << false << false
            << "% Needs \\usepackage{tikz-qtree} in the preamble.\n"
               "\\Tree [.S\n"
               "  [.NP [.N dogs ] ]\n"
               "  [.VP [.V bark ] ]\n"
               "]\n";
        // The general look is set for the whole tree and then overridden for nodes with no
        // children, which are the words. The empty braces at the end are the other branch of that
        // condition, for nodes with children, and forest requires them. The colours are defined
        // before the environment because its options refer to them by name.
        QTest::newRow("forest keeps the colours, sizes and line width when asked")
            << dogs << forest << none << false << true << false
            << "% Needs \\usepackage{forest} in the preamble.\n"
               "\\definecolor{quorvaneword}{HTML}{000080}\n"
               "\\definecolor{quorvanelabel}{HTML}{336699}\n"
               "\\definecolor{quorvaneline}{HTML}{CC0000}\n"
               "\\begin{forest} for tree={font=\\fontsize{9pt}{10.8pt}\\selectfont, "
               "text=quorvanelabel, edge={draw=quorvaneline, line width=0.75pt}}, where n "
               "children=0{font=\\fontsize{12pt}{14.4pt}\\selectfont, text=quorvaneword}{}\n"
                + forestDogs;
        // The style is asked for and the setup carries one, yet the text equals that of a plain
        // qtree tree: the option is passed over quietly, without a note.
        QTest::newRow("the style is forest's alone")
            << dogs << qtree << none << false << true << false
            << "% Needs \\usepackage{qtree} in the preamble.\n"
               "\\Tree [.S\n"
               "  [.NP [.N dogs ] ]\n"
               "  [.VP [.V bark ] ]\n"
               "]\n";
        // Without the baseline option the number would line up with the bottom of the picture
        // instead of the root. It is added for numbered examples, so the plain rows have no such
        // option.
        QTest::newRow("gb4e example, the number level with the root")
            << dogs << forest << int(LatexExample::Gb4e) << false << false << false
            << "% Needs \\usepackage{forest} and \\usepackage{gb4e} in the preamble.\n"
               "\\begin{exe}\n\\ex\n\\begin{forest} baseline\n"
                + forestDogs + "\\end{exe}\n";
        // The final line break is part of the syntax: linguex ends an example at an empty line,
        // and without it the text that follows the snippet would be drawn into the example.
        QTest::newRow("linguex example, ended by a blank line")
            << dogs << forest << int(LatexExample::Linguex) << false << false << false
            << "% Needs \\usepackage{forest} and \\usepackage{linguex} in the preamble.\n"
               "\\ex.\n\\begin{forest} baseline\n"
                + forestDogs + "\n";
        // The example is opened with \ex and closed with \xe around the tree. The baseline option
        // of the forest rows has no counterpart here, so the tree's own text is unchanged.
        QTest::newRow("expex example")
            << dogs << tikz << int(LatexExample::Expex) << false << false << false
            << "% Needs \\usepackage{tikz-qtree} and \\usepackage{expex} in the preamble.\n"
               "\\ex\n"
               "\\Tree [.S\n"
               "  [.NP [.N dogs ] ]\n"
               "  [.VP [.V bark ] ]\n"
               "]\n"
               "\\xe\n";
        QTest::newRow("fit to the line: shrunk only when wider")
            << dogs << forest << none << true << false << false
            << "% Needs \\usepackage{forest} and \\usepackage{adjustbox} in the preamble.\n"
               "\\begin{adjustbox}{max width=\\linewidth}\n\\begin{forest}\n"
                + forestDogs + "\\end{adjustbox}\n";
        // Shows how the parts nest when all are asked for: the example outermost, then the box
        // that limits the width, then the tree. In the options baseline comes first, followed by a
        // comma and the style. The note on packages is gone, as the preamble loads them, and the
        // colours are defined in the body just as in a snippet.
        QTest::newRow("document: an example fitted to its line, in the style")
            << "(NP(N(dogs)))" << forest << int(LatexExample::Gb4e) << true << true << true
            << "\\documentclass{article}\n"
               "\\usepackage{forest}\n"
               "\\usepackage{adjustbox}\n"
               "\\usepackage{gb4e}\n"
               "\\pagestyle{empty}\n"
               "\\begin{document}\n"
               "\\definecolor{quorvaneword}{HTML}{000080}\n"
               "\\definecolor{quorvanelabel}{HTML}{336699}\n"
               "\\definecolor{quorvaneline}{HTML}{CC0000}\n"
               "\\begin{exe}\n\\ex\n"
               "\\begin{adjustbox}{max width=\\linewidth}\n"
               "\\begin{forest} baseline, for tree={font=\\fontsize{9pt}{10.8pt}\\selectfont, "
               "text=quorvanelabel, edge={draw=quorvaneline, line width=0.75pt}}, where n "
               "children=0{font=\\fontsize{12pt}{14.4pt}\\selectfont, text=quorvaneword}{}\n"
               "[NP [N [dogs]]]\n\\end{forest}\n"
               "\\end{adjustbox}\n"
               "\\end{exe}\n"
               "\\end{document}\n";
    }
    void choices()
    {
        QFETCH(QString, tree);
        QFETCH(int, package);
        QFETCH(int, example);
        QFETCH(bool, fit);
        QFETCH(bool, style);
        QFETCH(bool, document);
        QFETCH(QString, text);
        const Tree t(tree);
        ExportOptions o = latex(LatexPackage(package), document);
        o.latexExample = LatexExample(example);
        o.latexFit = fit;
        o.latexStyle = style;
        // The style from look() is passed for every row, so the rows without the style option also
        // prove that the option decides, not the contents of the setup.
        QCOMPARE(latexDocument(t.top.get(), o, LatexSetup { false, QString(), look() }), text);
    }

    // Right to left in the styled forest: the font command before the size.
    void styleWithTheLanguagesFont()
    {
        const Tree t(QString::fromUtf8("(NP(N(الولد)))"));
        ExportOptions o = latex(LatexPackage::Forest, false);
        o.latexStyle = true;
        const QString text = latexDocument(t.top.get(), o, LatexSetup { true, "Amiri", look() });
        // The font command appears twice, for the tree and again for the words, because the second
        // font setting replaces the first instead of adding to it. Without the repetition the
        // Arabic words would fall back to the paper's font. The size follows the family and ends
        // in \selectfont, which makes it take effect.
        QVERIFY2(
            text.contains("\\begin{forest} for tree={font=\\quorvanefont\\fontsize{9pt}{10.8pt}"
                          "\\selectfont, text=quorvanelabel, edge={draw=quorvaneline, line "
                          "width=0.75pt}, grow'=south}, where n "
                          "children=0{font=\\quorvanefont\\fontsize{12pt}{14.4pt}\\selectfont, "
                          "text=quorvaneword}{}\n"),
            qPrintable(text));
    }

    // tikz-qtree mirrors as qtree does: the children written from the right,
    // right-to-left labels braced.
    void tikzQtreeRightToLeft()
    {
        const Tree t(QString::fromUtf8("(S(NP(N(الولد)))(VP(V(قرأ))))"));
        const QString text = latexDocument(
            t.top.get(), latex(LatexPackage::TikzQtree, false), LatexSetup { true, "Amiri", {} });
        // Just the end of the text is compared; the notes on packages and fonts before it are
        // checked for the other packages in snippets_data.
        QVERIFY2(text.endsWith(QString::fromUtf8("{\\quorvanefont\n"
                                                 "\\Tree [.S\n"
                                                 "  [.VP [.V {\\beginR قرأ\\endR} ] ]\n"
                                                 "  [.NP [.N {\\beginR الولد\\endR} ] ]\n"
                                                 "]\n"
                                                 "}\n")),
            qPrintable(text));
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("package"); // -1: not a package
        QTest::addColumn<int>("example"); // -1: not an example
        QTest::newRow("forest") << "forest" << int(LatexPackage::Forest) << -1;
        // The name is recognised in any mixture of cases, but written back in lower case, as the
        // round trip in the test shows.
        QTest::newRow("tikz-qtree, any case") << "Tikz-QTree" << int(LatexPackage::TikzQtree) << -1;
        QTest::newRow("qtree") << "qtree" << int(LatexPackage::Qtree) << -1;
        QTest::newRow("gb4e") << "gb4e" << -1 << int(LatexExample::Gb4e);
        QTest::newRow("linguex") << "linguex" << -1 << int(LatexExample::Linguex);
        // Blanks around the name are ignored, as they may be when it comes from typed text.
        QTest::newRow("expex") << " expex " << -1 << int(LatexExample::Expex);
        // None is a real answer, distinct from the -1 for an unknown name, so a caller can tell
        // "no example" from a misspelling.
        QTest::newRow("none") << "none" << -1 << int(LatexExample::None);
        // The beginning of a package's name is not enough: tikz must not be taken for tikz-qtree.
        QTest::newRow("neither") << "tikz" << -1 << -1;
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(int, package);
        QFETCH(int, example);
        // The result may be empty, and must be tested before it is dereferenced. When there is
        // one, its name is looked up again and has to equal the input, trimmed and in lower case,
        // so the two directions cannot drift apart.
        const auto p = latexPackageNamed(name);
        QCOMPARE(p ? int(*p) : -1, package);
        if (p)
            QCOMPARE(latexPackageName(*p), name.trimmed().toLower());
        const auto e = latexExampleNamed(name);
        QCOMPARE(e ? int(*e) : -1, example);
        if (e)
            QCOMPARE(latexExampleName(*e), name.trimmed().toLower());
    }

    // One tree carries every mark: a triangle over an indexed phrase with an
    // italic word under it, a struck word, a dashed line over an indexed
    // trace and the arrow from the trace to the phrase.
    void marks_data()
    {
        QTest::addColumn<int>("package");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("text");
        // The head's words are under a triangle, so it ends at the node's foot.
        const QString arrow = "\\coordinate (marktail1) at (mark1.south);\n"
                              "\\coordinate (markhead1) at (mark2.south);\n"
                              "\\coordinate (markdepth) at ([yshift=-1.5em]current bounding "
                              "box.south);\n"
                              "\\draw[-stealth] (marktail1) .. controls (marktail1 |- "
                              "markdepth) and (markhead1 |- markdepth) .. (markhead1);\n";
        // Names are given in the arrow's order: mark1 to its tail, the trace, and mark2 to its
        // head, the phrase, although the phrase comes first in the tree. Nodes without an arrow
        // get no name. The curve's control points lie straight below the two ends, 1.5em under the
        // lowest point of the tree, so it passes beneath the words. Det and N vanish under the
        // triangle, leaving one leaf with the words joined by a blank.
        QTest::newRow("forest, left to right")
            << int(LatexPackage::Forest) << false
            << "% Needs \\usepackage{forest}, \\useforestlibrary{linguistics} and "
               "\\usepackage[normalem]{ulem} in the preamble.\n"
               "\\begin{forest}\n"
               "[S\n"
               "  [NP$_{i}$, name=mark2 [{the \\textit{cat}}, roof]]\n"
               "  [VP\n"
               "    [V [\\sout{was}]]\n"
               "    [V [seen]]\n"
               "    [NP, edge={dashed} [t$_{i}$, name=mark1]]\n"
               "  ]\n"
               "]\n"
                + arrow + "\\end{forest}\n";
        // The order of the nodes and their options is the same as from left to right; grow'=south
        // does the mirroring. Just the index moves, to the left of its label. The labels are ASCII
        // and no font name is given, so there is no font option.
        QTest::newRow("forest, right to left: grown mirrored, marks with their nodes")
            << int(LatexPackage::Forest) << true
            << "% Needs \\usepackage{forest}, \\useforestlibrary{linguistics} and "
               "\\usepackage[normalem]{ulem} in the preamble.\n"
               "\\begin{forest} for tree={grow'=south}\n"
               "[S\n"
               "  [$_{i}$NP, name=mark2 [{the \\textit{cat}}, roof]]\n"
               "  [VP\n"
               "    [V [\\sout{was}]]\n"
               "    [V [seen]]\n"
               "    [NP, edge={dashed} [$_{i}$t, name=mark1]]\n"
               "  ]\n"
               "]\n"
                + arrow + "\\end{forest}\n";
        // With no arrow to draw, the nodes get no names, and the note says what was left out so
        // that the loss does not go unseen. A label with an index is braced, as are words that
        // carry a command, while seen stays bare.
        QTest::newRow("qtree, left to right: no arrow, no dashes, said so")
            << int(LatexPackage::Qtree) << false
            << "% Needs \\usepackage{qtree} and \\usepackage[normalem]{ulem} in the preamble.\n"
               "% qtree has no named nodes or dashed lines: arrows and dashed lines are not "
               "drawn here (forest and tikz-qtree draw them).\n"
               "\\Tree [.S\n"
               "  \\qroof{the \\textit{cat}}.{NP$_{i}$}\n"
               "  [.VP\n"
               "    [.V {\\sout{was}} ]\n"
               "    [.V seen ]\n"
               "    [.NP {t$_{i}$} ]\n"
               "  ]\n"
               "]\n";
        // The reversal applies at every level: VP comes before the triangle, and inside VP the
        // order is NP, seen, was. The words under the triangle are not reversed, since they form a
        // single text.
        QTest::newRow("qtree, right to left: children from the right")
            << int(LatexPackage::Qtree) << true
            << "% Needs \\usepackage{qtree} and \\usepackage[normalem]{ulem} in the preamble.\n"
               "% qtree has no named nodes or dashed lines: arrows and dashed lines are not "
               "drawn here (forest and tikz-qtree draw them).\n"
               "\\Tree [.S\n"
               "  [.VP\n"
               "    [.NP {$_{i}$t} ]\n"
               "    [.V seen ]\n"
               "    [.V {\\sout{was}} ]\n"
               "  ]\n"
               "  \\qroof{the \\textit{cat}}.{$_{i}$NP}\n"
               "]\n";
        // The tree is put inside a tikzpicture so that the arrow can be drawn in the same picture
        // and reach the nodes by name. An \edge describes the line to the node written right after
        // it, which is why the dashed one stands before NP, and the triangle before its words.
        QTest::newRow("tikz-qtree, left to right: named nodes in the tree's picture")
            << int(LatexPackage::TikzQtree) << false
            << "% Needs \\usepackage{tikz-qtree} and \\usepackage[normalem]{ulem} in the "
               "preamble.\n"
               "\\begin{tikzpicture}\n"
               "\\Tree [.S\n"
               "  [.\\node(mark2){NP$_{i}$}; \\edge[roof]; {the \\textit{cat}} ]\n"
               "  [.VP\n"
               "    [.V {\\sout{was}} ]\n"
               "    [.V seen ]\n"
               "    \\edge[dashed]; [.NP \\node(mark1){t$_{i}$}; ]\n"
               "  ]\n"
               "]\n"
                + arrow + "\\end{tikzpicture}\n";
        // When the children are reversed, the dashed \edge has to move along with NP; left in its
        // old place, it would dash the line to another node.
        QTest::newRow("tikz-qtree, right to left")
            << int(LatexPackage::TikzQtree) << true
            << "% Needs \\usepackage{tikz-qtree} and \\usepackage[normalem]{ulem} in the "
               "preamble.\n"
               "\\begin{tikzpicture}\n"
               "\\Tree [.S\n"
               "  [.VP\n"
               "    \\edge[dashed]; [.NP \\node(mark1){$_{i}$t}; ]\n"
               "    [.V seen ]\n"
               "    [.V {\\sout{was}} ]\n"
               "  ]\n"
               "  [.\\node(mark2){$_{i}$NP}; \\edge[roof]; {the \\textit{cat}} ]\n"
               "]\n"
                + arrow + "\\end{tikzpicture}\n";
    }
    void marks()
    {
        QFETCH(int, package);
        QFETCH(bool, rtl);
        QFETCH(QString, text);
        // The marks count words from 1 in reading order: the is 1, cat 2, was 3, seen 4 and t 5. A
        // label with a range means the node of that label over exactly those words, so NP 1-2 is
        // the subject and NP 5 the phrase above the trace.
        const Tree t("(S(NP(Det(the))(N(cat)))(VP(V(was))(V(seen))(NP(t))))");
        ExportOptions options = latex(LatexPackage(package), false);
        options.marks = marksOf("roof NP 1-2; index NP 1-2 i; index 5 i; arrow 5 -> NP 1-2; "
                                "italic 2; strike 3; dashed NP 5");
        // Checked first, so that a mark the parser rejects shows up here and not as a puzzling
        // difference in the long text below.
        QCOMPARE(options.marks.size(), 7);
        const QString written = latexDocument(t.top.get(), options, LatexSetup { rtl, {}, {} });
        QVERIFY2(written == text, qPrintable(written));
    }

    // A right-to-left phrase under a triangle is one run in reading order;
    // an index stands on the left of a label in a right-to-left tree.
    void rightToLeftRoof()
    {
        // The words are numbered 1 to 3, so the triangle covers the last two and the index goes to
        // the verb. No font name is given; the direction commands are written all the same.
        const Tree t(QString::fromUtf8("(S(V(قرأ))(NP(N(الولد))(Adj(الجديد))))"));
        ExportOptions options = latex(LatexPackage::Forest, false);
        options.marks = marksOf(QString::fromUtf8("roof NP 2-3; index 1 j"));
        const QString written = latexDocument(t.top.get(), options, LatexSetup { true, {}, {} });
        // The index stands outside the \beginR and \endR pair, which is what puts it on the left
        // of the word. Inside the pair it would be ordered with the Arabic letters.
        QVERIFY2(written.contains(QString::fromUtf8("[V [$_{j}$\\beginR قرأ\\endR]]")),
            qPrintable(written));
        // One pair encloses both words. With a pair for each, TeX would set the two words one
        // after the other from left to right, and the phrase would read backwards.
        QVERIFY2(written.contains(QString::fromUtf8("[NP [{\\beginR الولد الجديد\\endR}, roof]]")),
            qPrintable(written));
    }

    // Marks the tree has no node for leave the text as it is without marks.
    void unplacedMarksChangeNothing_data()
    {
        QTest::addColumn<int>("package");
        QTest::newRow("forest") << int(LatexPackage::Forest);
        QTest::newRow("qtree") << int(LatexPackage::Qtree);
        QTest::newRow("tikz-qtree") << int(LatexPackage::TikzQtree);
    }
    void unplacedMarksChangeNothing()
    {
        QFETCH(int, package);
        const Tree t("(S(NP(N(dogs)))(VP(V(bark))))");
        ExportOptions options = latex(LatexPackage(package), true);
        // Taken before the marks are set, from the same tree and options, so the marks are the one
        // difference between the two texts. Asking for whole documents brings the preamble into
        // the comparison: an unplaced mark must not load a package either.
        const QString bare = latexDocument(t.top.get(), options, {});
        // The tree has two words, dogs as 1 and bark as 2. NP covers 1 and not 1-2, VP covers 2
        // and not 1, there is no word 3 or 5, and no node is labelled X. The arrow's tail at 2
        // does exist, but without a head the arrow is dropped whole.
        options.marks = marksOf("roof NP 1-2; index VP 1 i; arrow 2 -> NP 5; italic 3; dashed X 1");
        QCOMPARE(latexDocument(t.top.get(), options, {}), bare);
    }

    // Each word's gloss a second line under it, in the paper's font, its
    // abbreviations in \textsc from lower case; the translation in quotes
    // under the tree, or on the example's own line.
    void glosses_data()
    {
        QTest::addColumn<int>("package");
        QTest::addColumn<int>("example");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        const int forest = int(LatexPackage::Forest);
        const int qtree = int(LatexPackage::Qtree);
        const int tikz = int(LatexPackage::TikzQtree);
        const int none = int(LatexExample::None);
        // Glosses are separated by tabs and matched to the words in order; the last field is the
        // translation, known by its quotes. In dog-PL the part dog is left alone and PL becomes
        // small capitals, written in lower case because \textsc leaves capitals at full height.
        // The digit in 3PL belongs to the abbreviation.
        const QString both = QString::fromUtf8("dog-PL\tbark-3PL\t‘Dogs bark.’");
        // A line break inside a node works just when an alignment is set, hence align=center on
        // the glossed words. The outer braces keep the break and the gloss together as one label,
        // and \normalfont inside its own group returns the gloss to the paper's font.
        const QString forestTree
            = "[S\n"
              "  [NP [N [{dogs\\\\{\\normalfont dog-\\textsc{pl}}}, align=center]]]\n"
              "  [VP [V [{bark\\\\{\\normalfont bark-\\textsc{3pl}}}, "
              "align=center]]]\n"
              "]\n"
              "\\end{forest}\n";
        // Leaves in these packages take no alignment option, so a small table stacks the two
        // lines. It is aligned at its top line, which keeps the word at the height of an unglossed
        // one, and the @{} on both sides removes the table's side margins.
        const QString qtreeTree = "\\Tree [.S\n"
                                  "  [.NP [.N {\\begin{tabular}[t]{@{}c@{}}dogs\\\\{\\normalfont "
                                  "dog-\\textsc{pl}}\\end{tabular}} ] ]\n"
                                  "  [.VP [.V {\\begin{tabular}[t]{@{}c@{}}bark\\\\{\\normalfont "
                                  "bark-\\textsc{3pl}}\\end{tabular}} ] ]\n"
                                  "]\n";
        // The quotation marks are written as commands. The blank after the first is swallowed by
        // TeX, so Dogs follows directly; the second is closed with empty braces so that whatever
        // follows it keeps its blank.
        const QString translation = "\\textquoteleft Dogs bark.\\textquoteright{}\n";

        // The empty line between the tree and the translation makes the translation a paragraph of
        // its own.
        QTest::newRow("forest: a paragraph under the tree")
            << forest << none << false << both
            << "% Needs \\usepackage{forest} in the preamble.\n\\begin{forest}\n" + forestTree
                + "\n" + translation;
        QTest::newRow("qtree: the word and gloss stacked in one leaf")
            << qtree << none << false << both
            << "% Needs \\usepackage{qtree} in the preamble.\n" + qtreeTree + "\n" + translation;
        QTest::newRow("tikz-qtree: as qtree")
            << tikz << none << false << both
            << "% Needs \\usepackage{tikz-qtree} in the preamble.\n" + qtreeTree + "\n"
                + translation;
        // The children are reversed as whole leaves, so each table moves with its word. Assigning
        // the glosses after the reversal would give dogs the gloss of bark.
        QTest::newRow("qtree right to left: each gloss stays with its word")
            << qtree << none << true << both
            << "% Needs \\usepackage{qtree} in the preamble.\n"
               "\\Tree [.S\n"
               "  [.VP [.V {\\begin{tabular}[t]{@{}c@{}}bark\\\\{\\normalfont "
               "bark-\\textsc{3pl}}\\end{tabular}} ] ]\n"
               "  [.NP [.N {\\begin{tabular}[t]{@{}c@{}}dogs\\\\{\\normalfont "
               "dog-\\textsc{pl}}\\end{tabular}} ] ]\n"
               "]\n\n"
                + translation;
        QTest::newRow("gb4e: the translation on \\trans")
            << forest << int(LatexExample::Gb4e) << false << both
            << "% Needs \\usepackage{forest} and \\usepackage{gb4e} in the preamble.\n"
               "\\begin{exe}\n\\ex\n\\begin{forest} baseline\n"
                + forestTree + "\\trans " + translation + "\\end{exe}\n";
        QTest::newRow("linguex: the translation the example's next line")
            << forest << int(LatexExample::Linguex) << false << both
            << "% Needs \\usepackage{forest} and \\usepackage{linguex} in the preamble.\n"
               "\\ex.\n\\begin{forest} baseline\n"
                + forestTree + "\\\\\n" + translation + "\n";
        // The example runs on until \xe, so \par can start a new paragraph inside it without
        // closing it.
        QTest::newRow("expex: the translation a paragraph of the example")
            << tikz << int(LatexExample::Expex) << false << both
            << "% Needs \\usepackage{tikz-qtree} and \\usepackage{expex} in the preamble.\n"
               "\\ex\n"
                + qtreeTree + "\\par\n" + translation + "\\xe\n";
        // The line has no tab, so the whole of it is the gloss of the first word, blank included.
        // The second word has none and is written as a plain leaf, without the alignment. Small
        // letters are not taken for an abbreviation, so there is no \textsc.
        QTest::newRow("forest: a gloss's specials escaped, its commas braced")
            << forest << none << false << "a,b=c_1 {x}"
            << "% Needs \\usepackage{forest} in the preamble.\n\\begin{forest}\n"
               "[S\n"
               "  [NP [N [{dogs\\\\{\\normalfont a,b=c\\_1 \\{x\\}}}, align=center]]]\n"
               "  [VP [V [bark]]]\n"
               "]\n"
               "\\end{forest}\n";
        // The straight apostrophe in It's neither ends the translation nor is changed; just the
        // enclosing quotes become commands. The percent sign is escaped, since unescaped it would
        // turn the rest of the line into a LaTeX comment.
        QTest::newRow("a translation alone leaves the tree as it was")
            << forest << none << false << QString::fromUtf8("‘It's 100% dogs’")
            << "% Needs \\usepackage{forest} in the preamble.\n\\begin{forest}\n"
               "[S\n  [NP [N [dogs]]]\n  [VP [V [bark]]]\n]\n\\end{forest}\n\n"
               "\\textquoteleft It's 100\\% dogs\\textquoteright{}\n";
    }
    void glosses()
    {
        QFETCH(int, package);
        QFETCH(int, example);
        QFETCH(bool, rtl);
        QFETCH(QString, line);
        QFETCH(QString, text);
        const Tree t("(S(NP(N(dogs)))(VP(V(bark))))");
        ExportOptions options = latex(LatexPackage(package), false);
        options.latexExample = LatexExample(example);
        // The marks stay empty here, so a difference in the text comes from the glosses alone.
        options.glosses = glossesFromLine(line);
        const QString written = latexDocument(t.top.get(), options, LatexSetup { rtl, {}, {} });
        QVERIFY2(written == text, qPrintable(written));
    }

    // Under a triangle, the glosses of its words together under them.
    void roofOverGlossedWords_data()
    {
        QTest::addColumn<int>("package");
        QTest::addColumn<QString>("roof");
        // The words are joined into one line and their glosses into a second, each with blanks
        // between, so the triangle has one leaf of two lines. The options for the triangle and the
        // alignment stand side by side on it.
        QTest::newRow("forest") << int(LatexPackage::Forest)
                                << "[NP [{the dog\\\\{\\normalfont \\textsc{def} dog}}, roof, "
                                   "align=center]]";
        // The same small table as for a single word goes into \qroof. NP has no index here and so
        // needs no braces after the dot.
        QTest::newRow("qtree") << int(LatexPackage::Qtree)
                               << "\\qroof{\\begin{tabular}[t]{@{}c@{}}the dog\\\\{\\normalfont "
                                  "\\textsc{def} dog}\\end{tabular}}.NP";
        QTest::newRow("tikz-qtree") << int(LatexPackage::TikzQtree)
                                    << "[.NP \\edge[roof]; {\\begin{tabular}[t]{@{}c@{}}the "
                                       "dog\\\\{\\normalfont \\textsc{def} dog}\\end{tabular}} ]";
    }
    void roofOverGlossedWords()
    {
        QFETCH(int, package);
        QFETCH(QString, roof);
        const Tree t("(S(NP(Det(the))(N(dog)))(VP(V(barks))))");
        ExportOptions options = latex(LatexPackage(package), false);
        options.marks = marksOf("roof NP 1-2");
        // Two glosses for three words: barks has none and lies outside the triangle. The test
        // searches for the triangle's part alone, so the rest of the tree does not matter.
        options.glosses = glossesFromLine(QStringLiteral("DEF\tdog"));
        const QString written = latexDocument(t.top.get(), options, {});
        QVERIFY2(written.contains(roof), qPrintable(written));
    }

    void nothingToWrite()
    {
        // The braces are needed: with parentheses, Tree t(QString()) would declare a function
        // instead of an object.
        const Tree t { QString() };
        // A whole document is asked for, yet the result is an empty text and not a preamble around
        // nothing, so a caller can test for it before writing.
        QVERIFY(
            latexDocument(t.top.get(), latex(LatexPackage::Forest, true), LatexSetup()).isEmpty());
    }
};

// Creates the application object before the tests run, which the fonts in DiagramStyle need. The
// class with Q_OBJECT is defined in a source file, so its generated code has to be included after
// it, below; without that the program would not link.
QTEST_MAIN(TestLatexExport)
#include "tst_latexexport.moc"
