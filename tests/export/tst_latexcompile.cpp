/*
 * Turns bracketed trees into LaTeX documents with latexDocument, compiles them with pdflatex or
 * xelatex, and judges the result by the exit code, the log and the text taken back out of the PDF.
 * Each data row sets the engine, the tree package, the marks and glosses, and the words to look
 * for. Tree holds the parsed clause, and run starts the outside programs: kpsewhich, the engine
 * and pdftotext. The order matters: packages are looked up before compiling, and the log and PDF
 * are what the engine leaves in the temporary folder.
 */
#include "export/LatexExport.h"
#include "grammar/Trace.h"
#include "marks/Marks.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeTeardown.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Exported documents as a reader's TeX installation meets them: they compile,
// nothing sticks out of the line, and the PDF's text holds every label.
// Skipped where the engines or poppler are not installed.

namespace {

// A clause parsed but not laid out: no label metrics are passed, so no fonts are needed. Its own
// destructor and the unique_ptr mean that it can be neither moved nor copied.
struct Tree {
    std::unique_ptr<NODE> top = std::make_unique<NODE>(0, nullptr, QString());
    explicit Tree(const QString& bracketed)
    {
        trace::Capture quiet;
        TreeBuilder::readTree(top.get(), bracketed, {});
    }
    // The nodes are handed over to destroyTree, which leaves top empty.
    ~Tree() { destroyTree(std::move(top)); }
};

// A flat clause of `count` words, far wider than a page's line.
QString wideClause(int count)
{
    // For a count of 2 this builds (S(W(word01))(W(word02))).
    QString tree = QStringLiteral("(S");
    for (int i = 1; i <= count; ++i)
        tree += QStringLiteral("(W(word%1))").arg(i, 2, 10, QLatin1Char('0'));
    return tree + QLatin1Char(')');
}

// The words wideClause writes, to be looked for in the PDF. With two digits no word is part of
// another up to 99; unpadded, word1 would be found inside word10 even if it were lost itself.
QStringList wideClauseWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0'));
    return words;
}

// Runs a program in `folder` to its end and returns all that it printed. The folder is also where
// relative names such as tree.tex are looked up and where the engine puts its files.
QString run(const QString& program, const QStringList& arguments, const QString& folder,
    int* status = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Errors and normal output come back as one text, so a failed check can show both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The program's input ends at once, so one that asks a question gets an end of file and does
    // not wait for an answer.
    process.closeWriteChannel();
    if (!process.waitForFinished(180000))
        process.kill();
    // An exit code has a meaning only after a normal exit; a crash is reported as -1, so it cannot
    // pass for success.
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

} // namespace

class TestLatexCompile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compiles_data()
    {
        QTest::addColumn<QString>("engine");
        // The package and the example travel as int and are cast back in compiles(), which spares
        // the enums a metatype declaration.
        QTest::addColumn<int>("package");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QStringList>("words");
        // Marks name a word by its number, counted from 1, and a phrase by its label and the words
        // it spans: in the row with every mark, 5 is the t and NP 7-8 is "the garden".
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("glosses");
        QTest::addColumn<int>("example");
        const int none = int(LatexExample::None);
        QTest::newRow("pdflatex: forty words in forest, fitted to the line")
            << "pdflatex" << int(LatexPackage::Forest) << wideClause(40) << false << QString()
            << wideClauseWords(40) << QString() << QString() << none;
        // Times New Roman is an alias of fontconfig's on most free systems,
        // which xelatex does not follow.
        QTest::newRow("xelatex: Arabic and a letter beyond the basic plane, the font an alias")
            << "xelatex" << int(LatexPackage::Forest)
            << QString::fromUcs4(U"(S(NP(N(الولد)))(VP(V(قرأ))(X(\U0001D400))))") << true
            << "Times New Roman"
            << QStringList { QString::fromUtf8("الولد"), QString::fromUtf8("قرأ"),
                   QString::fromUcs4(U"\U0001D400") }
            << QString() << QString() << none;
        // The triangle needs forest's linguistics library, the stroke ulem,
        // the arrow the tree's named nodes and its picture.
        QTest::newRow("pdflatex: every mark in forest")
            << "pdflatex" << int(LatexPackage::Forest)
            << "(S(NP(Det(the))(N(cat)))(VP(V(was))(V(chased))(NP(t))(PP(P(into))(NP(Det(the))(N("
               "garden))))))"
            << false << QString()
            << QStringList { QStringLiteral("the garden"), QStringLiteral("chased"),
                   QStringLiteral("was") }
            << "roof NP 7-8; index NP 1-2 i; index 5 i; arrow 5 -> NP 1-2; italic 4; strike 3; "
               "dashed NP 5"
            << QString() << none;
        QTest::newRow("pdflatex: forty words in tikz-qtree, fitted to the line")
            << "pdflatex" << int(LatexPackage::TikzQtree) << wideClause(40) << false << QString()
            << wideClauseWords(40) << QString() << QString() << none;
        // Glosses and a translation in each package and example.
        const QString dogs = QStringLiteral("(S(NP(Det(the))(N(dogs)))(VP(V(bark))))");
        // One gloss for each word in order, split by tabs, with the translation last: three words,
        // so four fields.
        const QString glossed = QString::fromUtf8("the.DEF\tdog-PL\tbark-3PL\t‘The dogs bark.’");
        // The pieces stop short of the capitals in PL and 3PL, so the row does not depend on how
        // those are set.
        const QStringList glossedWords { QStringLiteral("dog-"), QStringLiteral("bark-3"),
            QStringLiteral("The dogs bark.") };
        QTest::newRow("pdflatex: glosses in forest, a gb4e example")
            << "pdflatex" << int(LatexPackage::Forest) << dogs << false << QString() << glossedWords
            << "roof NP 1-2" << glossed << int(LatexExample::Gb4e);
        QTest::newRow("pdflatex: glosses in qtree, a linguex example")
            << "pdflatex" << int(LatexPackage::Qtree) << dogs << false << QString() << glossedWords
            << QString() << glossed << int(LatexExample::Linguex);
        QTest::newRow("pdflatex: glosses in tikz-qtree, an expex example")
            << "pdflatex" << int(LatexPackage::TikzQtree) << dogs << false << QString()
            << glossedWords << "roof NP 1-2; arrow 3 -> NP 1-2" << glossed
            << int(LatexExample::Expex);
        QTest::newRow("pdflatex: glosses in tikz-qtree under a snippet's tree")
            << "pdflatex" << int(LatexPackage::TikzQtree) << dogs << false << QString()
            << glossedWords << QString() << glossed << none;
        // The four glosses follow the words in the order of the brackets, the verb first.
        QTest::newRow("xelatex: Arabic glossed, right to left")
            << "xelatex" << int(LatexPackage::Forest)
            << QString::fromUtf8("(S(V(قرأ))(NP(N(الولد)))(NP(N(الكتاب))(Adj(الجديد))))") << true
            << QString()
            << QStringList { QString::fromUtf8("الولد"), QStringLiteral("read."),
                   QStringLiteral("The boy read the new book.") }
            << QString()
            << QString::fromUtf8("read.PST.3SG.M\tDEF-boy\tDEF-book\tDEF-new\t‘The boy read "
                                 "the new book.’")
            << int(LatexExample::Gb4e);
    }
    void compiles()
    {
        QFETCH(QString, engine);
        QFETCH(int, package);
        QFETCH(QString, tree);
        QFETCH(bool, rtl);
        QFETCH(QString, font);
        QFETCH(QStringList, words);
        QFETCH(QString, marks);
        QFETCH(QString, glosses);
        QFETCH(int, example);
        const QString tex = QStandardPaths::findExecutable(engine);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (tex.isEmpty() || pdftotext.isEmpty())
            QSKIP("needs the TeX engine and poppler's pdftotext");
        // The folder and all the engine wrote there go when the function is left, on a skip or a
        // failed check too.
        const QTemporaryDir folder;

        const Tree t(tree);
        ExportOptions options;
        options.format = ExportFormat::Latex;
        options.latexPackage = LatexPackage(package);
        // A whole document with its preamble is needed, as the engine compiles the file by itself.
        options.latexStandalone = true;
        // The check for overfull lines rests on this for the forty-word rows.
        options.latexFit = true;
        options.marks = MarksLine::fromText(marks).marks();
        options.glosses = glossesFromLine(glosses);
        options.latexExample = LatexExample(example);
        QString document = latexDocument(t.top.get(), options, LatexSetup { rtl, font, {} });
        // Every package the document asks for must be installed: a TeX
        // without one cannot tell anything about the document.
        static const QRegularExpression usepackage(
            QStringLiteral("\\\\usepackage(?:\\[[^\\]]*\\])?\\{([^}]+)\\}"));
        for (const QString& line : document.split(QLatin1Char('\n'))) {
            // A package named only in a comment line is not loaded, so lacking it must not skip
            // the row.
            if (line.trimmed().startsWith(QLatin1Char('%')))
                continue;
            for (auto it = usepackage.globalMatch(line); it.hasNext();) {
                const QString sty = it.next().captured(1) + QStringLiteral(".sty");
                // kpsewhich prints the path of a file it finds and nothing for one it does not, so
                // empty output means that the package is absent.
                if (run(QStringLiteral("kpsewhich"), { sty }, folder.path()).trimmed().isEmpty())
                    QSKIP(qPrintable(QStringLiteral("the TeX installation lacks ") + sty));
            }
        }
        // An A4 article, as a paper would be.
        document.replace(QStringLiteral("\\documentclass{article}"),
            QStringLiteral("\\documentclass[a4paper]{article}"));
        // The engine names its output after this file, hence tree.log and tree.pdf below.
        QFile file(folder.filePath(QStringLiteral("tree.tex")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document.toUtf8());
        file.close();

        int status = -1;
        // With these options the first error ends the run with a failing code; the engine neither
        // stops to ask nor carries on to a damaged PDF.
        const QString output = run(tex,
            { QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                QStringLiteral("tree.tex") },
            folder.path(), &status);
        // The end of the output is shown because the run halts at the error.
        QVERIFY2(status == 0, qPrintable(output.right(3000)));
        QFile log(folder.filePath(QStringLiteral("tree.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString logText = QString::fromUtf8(log.readAll());
        // An overfull line is only a warning to TeX, which still exits with 0, so the log has to
        // be searched.
        QVERIFY2(!logText.contains(QStringLiteral("Overfull \\hbox")), qPrintable(logText));
        // A letter the font lacks is likewise dropped with no more than a line in the log.
        QVERIFY2(!logText.contains(QStringLiteral("Missing character")), qPrintable(logText));

        // The "-" sends the text to standard output, which run returns.
        const QString text
            = run(pdftotext, { QStringLiteral("tree.pdf"), QStringLiteral("-") }, folder.path());
        // Each entry is looked for by itself, since the order of the text follows the layout of
        // the page; an entry of several words must still come out in one piece.
        for (const QString& word : words)
            QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" not in:\n") + text));
    }
};

// No GUI application is needed, as the test itself measures and paints nothing.
QTEST_GUILESS_MAIN(TestLatexCompile)
#include "tst_latexcompile.moc"
