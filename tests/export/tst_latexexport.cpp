#include "export/LatexExport.h"
#include "grammar/Trace.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QtTest>

#include <memory>

namespace {

// The structure alone: LaTeX needs no widths.
struct Tree {
    std::unique_ptr<NODE> top = std::make_unique<NODE>(0, nullptr, QString());
    explicit Tree(const QString& bracketed)
    {
        trace::Capture quiet;
        TreeBuilder::readTree(top.get(), bracketed, {});
    }
    ~Tree() { destroyTree(std::move(top)); }
};

ExportOptions latex(LatexPackage package, bool document)
{
    ExportOptions o;
    o.format = ExportFormat::Latex;
    o.latexPackage = package;
    o.latexStandalone = document;
    return o;
}

} // namespace

class TestLatexExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void snippets_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("package");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("text");
        const int forest = int(LatexPackage::Forest);
        const int qtree = int(LatexPackage::Qtree);

        QTest::newRow("forest: a chain stays on one line")
            << "(NP(N(dogs)))" << forest << false
            << "% Needs \\usepackage{forest} in the preamble.\n"
               "\\begin{forest}\n"
               "[NP [N [dogs]]]\n"
               "\\end{forest}\n";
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
        QTest::newRow("qtree: leaves bare, phrases with a dot")
            << "(S(NP(N(dogs)))(VP(V(bark))))" << qtree << false
            << "% Needs \\usepackage{qtree} in the preamble.\n"
               "\\Tree [.S\n"
               "  [.NP [.N dogs ] ]\n"
               "  [.VP [.V bark ] ]\n"
               "]\n";
        QTest::newRow("two top-level constituents side by side")
            << "(NP(N(a)))(VP(V(b)))" << forest << false
            << "% Needs \\usepackage{forest} in the preamble.\n"
               "\\begin{forest}\n[NP [N [a]]]\n\\end{forest}\n"
               "\\quad\n"
               "\\begin{forest}\n[VP [V [b]]]\n\\end{forest}\n";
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
        QTest::newRow("qtree: inner blanks and empty labels braced")
            << "(N(New York)())" << qtree << false
            << "% Needs \\usepackage{qtree} in the preamble.\n"
               "\\Tree [.N\n"
               "  {New York}\n"
               "  {}\n"
               "]\n";
        QTest::newRow("forest: right to left grows mirrored, for xelatex")
            << QString::fromUtf8("(S(NP(N(الولد)))(VP(V(قرأ))))") << forest << true
            << QString::fromUtf8(
                   "% Needs \\usepackage{forest} in the preamble.\n"
                   "% Compile with xelatex, with \\usepackage{fontspec}, "
                   "\\newfontfamily\\quorvanefont[Script=Arabic]{Amiri} and \\TeXXeTstate=1 in "
                   "the preamble.\n"
                   "\\begin{forest} for tree={font=\\quorvanefont, grow'=south}\n"
                   "[S\n"
                   "  [NP [N [\\beginR الولد\\endR]]]\n"
                   "  [VP [V [\\beginR قرأ\\endR]]]\n"
                   "]\n"
                   "\\end{forest}\n");
        QTest::newRow("qtree: right to left writes the children from the right")
            << QString::fromUtf8("(S(NP(N(الولد)))(VP(V(قرأ))))") << qtree << true
            << QString::fromUtf8(
                   "% Needs \\usepackage{qtree} in the preamble.\n"
                   "% Compile with xelatex, with \\usepackage{fontspec}, "
                   "\\newfontfamily\\quorvanefont[Script=Arabic]{Amiri} and \\TeXXeTstate=1 in "
                   "the preamble.\n"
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
        QCOMPARE(latexDocument(t.top.get(), latex(LatexPackage(package), false),
                     LatexSetup { rtl, QStringLiteral("Amiri") }),
            text);
    }

    void documents_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii: for pdflatex and xelatex alike")
            << "(NP(N(dogs)))"
            << "\\documentclass{article}\n"
               "\\usepackage{forest}\n"
               "\\pagestyle{empty}\n"
               "\\begin{document}\n"
               "\\begin{forest}\n[NP [N [dogs]]]\n\\end{forest}\n"
               "\\end{document}\n";
        QTest::newRow("accented Latin: T1 for pdflatex only")
            << QString::fromUtf8("(NP(N(café)))")
            << QString::fromUtf8("\\documentclass{article}\n"
                                 "\\ifdefined\\XeTeXrevision\\else\\usepackage[T1]{fontenc}\\fi\n"
                                 "\\usepackage{forest}\n"
                                 "\\pagestyle{empty}\n"
                                 "\\begin{document}\n"
                                 "\\begin{forest}\n[NP [N [café]]]\n\\end{forest}\n"
                                 "\\end{document}\n");
        QTest::newRow("Greek: the font set up for xelatex, no script named")
            << QString::fromUtf8("(NP(N(λόγος)))")
            << QString::fromUtf8("\\documentclass{article}\n"
                                 "% Compile with xelatex.\n"
                                 "\\usepackage{fontspec}\n"
                                 "\\newfontfamily\\quorvanefont{Amiri}\n"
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
        QCOMPARE(latexDocument(t.top.get(), latex(LatexPackage::Forest, true),
                     LatexSetup { false, QStringLiteral("Amiri") }),
            text);
    }

    void escapes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "NP"
                               << "NP";
        QTest::newRow("backslash") << "a\\b"
                                   << "a\\textbackslash{}b";
        QTest::newRow("braces") << "{x}"
                                << "\\{x\\}";
        QTest::newRow("dollar ampersand hash") << "$&#"
                                               << "\\$\\&\\#";
        QTest::newRow("caret and tilde") << "^~"
                                         << "\\textasciicircum{}\\textasciitilde{}";
        QTest::newRow("underscore and percent") << "N_1%"
                                                << "N\\_1\\%";
        QTest::newRow("utf-8 kept") << QString::fromUtf8("é_ب") << QString::fromUtf8("é\\_ب");
        QTest::newRow("control characters left out") << QString("a\x01" "b\x7f") << "ab";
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
        const Tree t(QStringLiteral("(N_1(50%{x}))"));
        QCOMPARE(latexDocument(t.top.get(), latex(LatexPackage::Forest, false), LatexSetup()),
            QStringLiteral("% Needs \\usepackage{forest} in the preamble.\n"
                           "\\begin{forest}\n[N\\_1 [50\\%\\{x\\}]]\n\\end{forest}\n"));
    }

    // The font's name comes from the settings file: whatever it holds, the
    // preamble still reads.
    void fontNameCannotBreakThePreamble()
    {
        const Tree t(QString::fromUtf8("(NP(N(λόγος)))"));
        const QString doc = latexDocument(t.top.get(), latex(LatexPackage::Forest, true),
            LatexSetup { false, QString("Bad}%\\Font\x01 Name") });
        QVERIFY2(doc.contains("\\newfontfamily\\quorvanefont{BadFont Name}\n"), qPrintable(doc));
    }

    void nothingToWrite()
    {
        const Tree t { QString() };
        QVERIFY(
            latexDocument(t.top.get(), latex(LatexPackage::Forest, true), LatexSetup()).isEmpty());
    }
};

QTEST_MAIN(TestLatexExport)
#include "tst_latexexport.moc"
