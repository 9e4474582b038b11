// The window in the user's language: the shipped translations are whole and
// keep every placeholder, the loader picks the file for the system's
// languages, and a mirrored window still draws each tree in its own
// language's direction.

#include "AppFixture.h"

#include "app/ClausesOverview.h"
#include "app/MyTextEdit.h"
#include "app/ShownMessages.h"
#include "app/StepsView.h"
#include "app/Translations.h"
#include "app/TreeDiagram.h"
#include "workbench/OverviewModel.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// One message element of a .ts file, filled piece by piece as readTs meets its children.
struct TsMessage {
    QString context;
    QString source;
    bool unfinished = false;
    QStringList translations; // one, or one per plural form
};

// Reads the file as a stream, carrying two things from element to element: the context last named
// and whether the current message has plural forms. A file that can't be opened gives an empty
// list, and broken XML ends the loop with the messages read so far, so a caller that needs
// messages has to check that there are some.
QList<TsMessage> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QString context;
    bool numerus = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The name is a view into the reader and holds until the reader moves on. The chain below
        // compares it before a branch reads further.
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // The message is listed as soon as its element opens; the source and translations that
            // follow are put into the last entry.
            messages << TsMessage { context, QString(), false, {} };
        } else if (messages.isEmpty()) {
            // The elements that come before the first message have no entry to go to, and last()
            // must not be called on an empty list.
            continue;
        } else if (name == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            messages.last().unfinished
                = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A plural message's translation holds numerusform elements instead of text.
            // readElementText treats a child element as an error, which would end the reading, so
            // those forms are left to the branch below.
            if (!numerus)
                messages.last().translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            messages.last().translations << xml.readElementText();
        }
    }
    return messages;
}

// Bare file names, sorted, so that the list can be compared with a fixed one and the callers add
// the folder.
QStringList shippedTs()
{
    return QDir(QUORVANE_SOURCE_DIR "/translations")
        .entryList({ QStringLiteral("quorvane_*.ts") }, QDir::Files, QDir::Name);
}

// A set, because a translation may change the order of the placeholders or repeat one: "%2 of %1"
// gives the same set as "%1 of %2". One digit is taken after the sign, so "%12" counts as "%1".
QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression marker(QStringLiteral("%(\\d|n)"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// `quorvane` run with `arguments` in `folder` as a user with French for
// language would; what it prints on either channel.
QString runInFrench(const QString& folder, const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE lists the languages wanted and LC_ALL overrides the other locale variables, so the
    // settings of the machine running the test don't decide the outcome.
    env.insert("LANGUAGE", "fr");
    env.insert("LC_ALL", "fr_FR.UTF-8");
    // With no display to connect to, the run also shows that these commands do their work without
    // a window.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    // A refusal may be printed on the error channel; merged, it is found in the one string
    // returned.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QUORVANE_BINARY_DIR "/quorvane", arguments);
    // A program that doesn't start, or takes longer than a minute, gives an empty string. The
    // caller's search for the English sentence then fails, so a run that did not happen can't
    // pass.
    if (!program.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(program.readAllStandardOutput());
}

// Call it before the fixture starts, so that the window is built with the translator in place.
// QCOMPARE leaves only this helper when it fails: the test is marked as failed, but the caller
// runs on.
void installFrench()
{
    QCOMPARE(
        installTranslations({ "fr" }, translationFolders(QCoreApplication::applicationDirPath())),
        QString("fr"));
}

// Finds the translators as children of the application object, so a loader that gave them another
// parent would leave them installed. findChildren returns a list of its own, which deleting the
// translators doesn't disturb.
void removeTranslators()
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The words of the tree from first to last as the clause holds them.
void collectLeaves(const NODE* node, QList<const NODE*>& leaves)
{
    // Leaves are added to what the list holds, so the caller starts with an empty one. The
    // pointers belong to the tree and last no longer than it does.
    if (node->child.empty())
        leaves << node;
    for (const auto& c : node->child)
        collectLeaves(c.get(), leaves);
}

// Which edges of the pane its shortest line touches: the left for a
// left-to-right language, the right for a right-to-left one.
struct Edges {
    bool left = false;
    bool right = false;
};

// The shortest line that isn't blank is measured because a line as wide as the pane would touch
// both edges and tell nothing of its direction. The pane needs at least one such line and has to
// be laid out, since the cursor's place is asked for in pixels.
Edges edgesOfShortestLine(QTextEdit* pane)
{
    QTextBlock shortest;
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty()
            && (!shortest.isValid() || b.length() < shortest.length()))
            shortest = b;
    QTextCursor start(shortest);
    QTextCursor end(shortest);
    end.movePosition(QTextCursor::EndOfBlock);
    // Viewport coordinates. In right-to-left text the start of the line has the greater x, so the
    // two ends are sorted before they are compared with the edges.
    const int a = pane->cursorRect(start).x();
    const int b = pane->cursorRect(end).x();
    // Room for the document's own margin. In a viewport 400 wide, a line from 5 to 60 touches the
    // left edge (5 < 12) and not the right (60 is below 388); one from 340 to 395 touches the
    // right alone.
    const int margin = 12;
    return { std::min(a, b) < margin, std::max(a, b) > pane->viewport()->width() - margin };
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row, failed ones too. Translators belong to the
    // whole application, so without this the French of one row would still be there for a row that
    // expects English.
    void cleanup() { removeTranslators(); }

    void filesAreShipped()
    {
        // The exact list: a language added to the folder fails here until it is named, a reminder
        // to give it a row in layoutDirectionDeclared_data too.
        QCOMPARE(shippedTs(), QStringList({ "quorvane_ar.ts", "quorvane_fr.ts" }));
    }

    // A text added to the window without `make translations-update` would
    // stay English under every language while the files look complete.
    void filesFollowTheSources()
    {
        const QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
        if (lupdate.isEmpty())
            QSKIP("lupdate is not installed");
        // lupdate rewrites the files it is given, so it works on copies and the shipped ones stay
        // untouched.
        QTemporaryDir copies;
        // Texts that are gone from the sources are dropped, and no line numbers are written: code
        // that merely moved must not make a file look stale.
        QStringList arguments { "-silent", "-no-obsolete", "-locations", "none", "-I",
            QUORVANE_SOURCE_DIR "/src" };
        // Texts in a folder missing from this list are not found. Their entries would then be
        // dropped from the copy as obsolete, and the comparison would fail.
        for (const char* folder :
            { "app", "grammar", "workbench", "storage", "marks", "glosses", "forest" })
            arguments << QUORVANE_SOURCE_DIR "/src/" + QString::fromLatin1(folder);
        arguments << "-ts";
        for (const QString& ts : shippedTs()) {
            QVERIFY(QFile::copy(QUORVANE_SOURCE_DIR "/translations/" + ts, copies.filePath(ts)));
            arguments << copies.filePath(ts);
        }
        QProcess run;
        run.start(lupdate, arguments);
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        QStringList stale;
        for (const QString& ts : shippedTs()) {
            QFile shipped(QUORVANE_SOURCE_DIR "/translations/" + ts);
            QFile updated(copies.filePath(ts));
            QVERIFY(shipped.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
            // Compared byte for byte, so it works both ways: a new text adds an entry to the copy,
            // a removed one takes an entry away.
            if (shipped.readAll() != updated.readAll())
                stale << ts;
        }
        QVERIFY2(stale.isEmpty(),
            qPrintable(
                stale.join(", ") + " differ from the sources: run make translations-update"));
    }

    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& ts : shippedTs())
            QTest::newRow(qPrintable(ts)) << ts;
    }
    void everyTextTranslated()
    {
        QFETCH(QString, file);
        const QList<TsMessage> messages = readTs(QUORVANE_SOURCE_DIR "/translations/" + file);
        // A file that could not be read gives no messages; the loop would then find nothing
        // unfinished and the test would pass.
        QVERIFY(!messages.isEmpty());
        QStringList unfinished;
        // The joined text is empty when no form holds a word, which also covers a message that has
        // no translation element at all.
        for (const TsMessage& m : messages)
            if (m.unfinished || m.translations.join(QString()).isEmpty())
                unfinished << m.context + ": " + m.source;
        QVERIFY2(unfinished.isEmpty(),
            qPrintable(
                QString::number(unfinished.size()) + " unfinished:\n" + unfinished.join('\n')));
    }

    void placeholdersKept_data() { everyTextTranslated_data(); }
    void placeholdersKept()
    {
        QFETCH(QString, file);
        QStringList lost;
        // One-sided: a placeholder missing from the translation is reported, an extra one is not.
        // In a plural message each form that has text is held to the full set of the source.
        for (const TsMessage& m : readTs(QUORVANE_SOURCE_DIR "/translations/" + file)) {
            const QSet<QString> wanted = placeholders(m.source);
            for (const QString& t : m.translations) {
                // Left empty it is unfinished, which the test above reports.
                if (t.isEmpty())
                    continue;
                // For the source "%1 of %2" and the translation "%1", {%1, %2} less {%1} leaves
                // {%2}, and the pair is listed as lost.
                const QSet<QString> missing = wanted - placeholders(t);
                if (!missing.isEmpty())
                    lost << m.source + " -> " + t;
            }
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
    }

    // Qt mirrors the whole window when the translation says so.
    void layoutDirectionDeclared_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("direction");
        QTest::newRow("ar") << "quorvane_ar.ts"
                            << "RTL";
        QTest::newRow("fr") << "quorvane_fr.ts"
                            << "LTR";
    }
    void layoutDirectionDeclared()
    {
        QFETCH(QString, file);
        QFETCH(QString, direction);
        // Gathered in a list rather than stopping at the first match: a missing entry gives an
        // empty list and a doubled one gives two, and both fail the comparison with the single
        // direction.
        QStringList found;
        for (const TsMessage& m : readTs(QUORVANE_SOURCE_DIR "/translations/" + file))
            if (m.context == "QGuiApplication" && m.source == "QT_LAYOUT_DIRECTION"
                && !m.unfinished)
                found << m.translations;
        QCOMPARE(found, QStringList { direction });
    }

    void loadedForSystemLanguages_data()
    {
        // The languages stand in the user's order of preference. An empty `loaded` means that the
        // window stays with the English of the sources.
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("fileMenu");
        QTest::newRow("French") << QStringList { "fr-FR", "fr" } << "fr"
                                << "Fichier";
        // No file is named for Canada, so the region has to be dropped to find the French one.
        QTest::newRow("French of Canada") << QStringList { "fr-CA" } << "fr"
                                          << "Fichier";
        QTest::newRow("a language without a file, then French")
            << QStringList { "de-DE", "de", "fr" } << "fr"
            << "Fichier";
        QTest::newRow("English") << QStringList { "en-US", "en" } << QString() << "File";
        // English is the texts' own: wanted before French, it wins.
        QTest::newRow("English, then French")
            << QStringList { "en-GB", "fr-FR" } << QString() << "File";
        QTest::newRow("no file at all") << QStringList { "de-DE", "de" } << QString() << "File";
    }
    void loadedForSystemLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, loaded);
        QFETCH(QString, fileMenu);
        QCOMPARE(installTranslations(
                     uiLanguages, translationFolders(QCoreApplication::applicationDirPath())),
            loaded);
        // Both sides are truth values: English must leave no translator installed, not even an
        // idle one, while a loaded language must leave at least one as a child of the application.
        QCOMPARE(
            QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty(), loaded.isEmpty());
        // Started after the translations are installed, as the menu's title is read from the
        // window just built.
        AppFixture f;
        f.start();
        QCOMPARE(f.window->menuFile->title(), fileMenu);
    }

    // The engine's sentences, the overview's statuses and the bracket
    // readers' reasons are shown in French under French, while `quorvane
    // check` on the same clause, or `quorvane import` of the same tree, which
    // never load a translation, still print them in English.
    void windowTranslatedCheckEnglish_data()
    {
        // `shown` chooses what is read from the window: "status", "why not" and "expected" name a
        // place, and a text that begins with a bracket is a tree to be typed in.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        // The one rule wants NP straight after V, but Det follows there. Nothing combines, and the
        // five words stay five pieces.
        QTest::newRow("overview status") << "status"
                                         << "en 5 morceaux"
                                         << "in 5 pieces";
        QTest::newRow("why-not sentence")
            << "why not"
            << "Ligne 1, \u201cVP <- V NP\u201d, n\u2019a pas combin\u00e9 en V (constituant 3) : "
               "apr\u00e8s V elle demande NP, mais y trouve Det."
            << "Line 1, \u201cVP <- V NP\u201d, did not combine at V (constituent 3): after V it "
               "needs NP, but finds Det there.";
        // The clause ends in separate words, so the phrases of the expected tree written below
        // have no match in the parse.
        QTest::newRow("difference from the expected parse")
            << "expected"
            << "est attendu mais absent de l\u2019analyse"
            << "is expected but not in the parse";
        // Edit Expected Parse refuses the tree; import refuses the same tree.
        QTest::newRow("bracket never closed")
            << "(S (NP (Det the) (N dog)) (VP (V saw) (NP (Det the) (N cat)))"
            << "la parenth\u00e8se ouverte ici n\u2019est jamais ferm\u00e9e"
            << "the bracket opened here is never closed";
        // "the" and "dog" stand side by side directly under NP, without a bracket pair of their
        // own.
        QTest::newRow("two words under one category")
            << "(S (NP the dog) (VP (V saw) (NP (Det the) (N cat))))"
            << "le mot \u00ab the \u00bb n\u2019a pas de cat\u00e9gorie \u00e0 lui (NP "
               "contient plus que lui)"
            << "the word \"the\" has no category of its own (NP holds more than it)";
    }
    void windowTranslatedCheckEnglish()
    {
        QFETCH(QString, shown);
        QFETCH(QString, french);
        QFETCH(QString, english);
        installFrench();
        AppFixture f;
        // One line for each of the six example clauses: the tree for the first, then five blank
        // lines for those without an expected parse.
        f.writeFile("EnglishExpected.txt",
            "(S(NP(Det(the))(N(dog)))(VP(V(saw))(NP(Det(the))(N(cat)))))\n\n\n\n\n\n");
        f.start();
        Ui_MainWindow& w = *f.window;
        f.window->findChild<QAction*>("actionParseSteps")->trigger();
        f.window->findChild<QAction*>("actionClausesOverview")->trigger();
        w.textEdit_psrs->setPlainText("VP <- V NP");
        w.textEdit_sentence->setPlainText("the\tdog\tsaw\tthe\tcat\nDet\tN\tV\tDet\tN");

        // The columns below are the model's own, so the table has to show this model directly;
        // with another model in between, the cast gives null and the test stops here.
        auto* model = qobject_cast<OverviewModel*>(w.findChild<ClausesOverview*>()->table->model());
        QVERIFY(model);
        // Any other `shown` is a tree typed into Edit Expected Parse; the
        // reason it is refused comes back above the text to mend.
        const bool typedTree = shown.startsWith('(');
        if (typedTree) {
            // The rows may come later than the action that opens the overview, and a row must be
            // there before it can be selected.
            QTRY_VERIFY(model->rowCount() > 0);
            w.findChild<ClausesOverview*>()->table->selectRow(0);
            // The answer is queued before the action is triggered, because the dialog is answered
            // while the action runs.
            f.dialogs.texts << shown;
            f.window->findChild<QAction*>("actionEditExpectedParse")->trigger();
        }
        const auto windowText = [&] {
            // The second label: the dialog first opens as usual, then opens again with the reason
            // once the tree is refused. If it did not open again, value() gives an empty string
            // and the wait below fails.
            if (typedTree)
                return f.dialogs.editLabels.value(1);
            if (shown == "expected")
                return model->index(0, OverviewModel::ExpectedColumn).data().toString();
            if (shown == "why not")
                return w.findChild<StepsView*>()->whyNot->toPlainText();
            QStringList statuses;
            // The statuses of the whole table are joined, so the sentence is found whichever row
            // the edited clause stands in.
            for (int r = 0; r < model->rowCount(); ++r)
                statuses << model->index(r, OverviewModel::StatusColumn).data().toString();
            return statuses.join('\n');
        };
        // Asked again until the sentence appears or the time is up, which is why the reading is a
        // lambda and not a string taken once.
        QTRY_VERIFY2(windowText().contains(french), qPrintable(windowText()));
        // One look is enough here: the French has arrived, so the English must not stand beside
        // it.
        QVERIFY(!windowText().contains(english));

        // The program started below reads the folder's files, so the edits made in the window have
        // to be on disk first.
        f.flush();
        QTemporaryDir importFolder; // the window holds its own folder's lock
        // Writes the tree as the one line of a file and imports it as a new language. If the file
        // can't be written the result is empty, and the search for the English reason fails.
        const auto importInFrench = [&] {
            QFile trees(importFolder.filePath("trees.txt"));
            if (!trees.open(QIODevice::WriteOnly))
                return QString();
            trees.write(shown.toUtf8() + '\n');
            trees.close();
            return runInFrench(importFolder.path(),
                { "import", "--language", "Cats", "--trees", trees.fileName() });
        };
        // `check` runs in the window's own folder on the rules and clause typed above; a typed
        // tree goes through `import` instead, which has the same reason to refuse it.
        const QString printed
            = typedTree ? importInFrench() : runInFrench(f.dir.path(), { "check", "--why" });
        QVERIFY2(printed.contains(english), qPrintable(printed));
        QVERIFY(!printed.contains(french));
    }

    // A rule line in error is told in French in the status bar, while the
    // trace log keeps the engine's English words for it.
    void traceStaysEnglish_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("french");
        QTest::addColumn<QString>("english");
        // The arrow here is the single character, not "<-", so the parser finds none in the line.
        QTest::newRow("missing arrow")
            << "NP <- (Det) N\nVP \u2192 V NP"
            << "R\u00e8gle VP \u2192 V NP non valide : fl\u00e8che manquante."
            << "Invalid PSR VP \u2192 V NP missing arrow.";
        // Both rules end in N, so the second meets a head that is already taken. The message ends
        // with the beginning of the first rule.
        QTest::newRow("head taken")
            << "NP <- Det N\nNP <- N"
            << "Une r\u00e8gle de t\u00eate N existe d\u00e9j\u00e0 : NP <- "
            << "Already encountered PSR with head N in NP <- ";
    }
    void traceStaysEnglish()
    {
        QFETCH(QString, rules);
        QFETCH(QString, french);
        QFETCH(QString, english);
        installFrench();
        AppFixture f;
        f.start();
        f.window->textEdit_psrs->setPlainText(rules);
        QCOMPARE(f.window->statusbar->currentMessage(), french);
        // Taken after the status bar was checked, so the same edit has given both the French
        // message and the English trace.
        const QString trace = f.capture.text();
        // The sentence is looked for in the whole trace, but a failure prints its last 2000
        // characters alone to stay readable.
        QVERIFY2(trace.contains(english), qPrintable(trace.right(2000)));
        QVERIFY(!trace.contains(french));
    }

    // The English the engine and the storage send to the status bar, as the
    // window shows it under French; the values inside are kept as they came.
    void messagesShownTranslated_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        QTest::newRow("marks file")
            << "EnglishMarks.txt line 2: \"bogus mark\" is not a mark; it is kept as it is."
            << "EnglishMarks.txt ligne 2 : \u00ab bogus mark \u00bb n\u2019est pas une marque ; "
               "elle est gard\u00e9e telle quelle.";
        // The system's reason, "Permission denied", is a value inside the message and so stays in
        // English. The reason in brackets in the next row does too.
        QTest::newRow("save failed")
            << "The rules could not be saved: Permission denied. EnglishPSRs.txt was left as it "
               "was."
            << "Les r\u00e8gles n\u2019ont pas pu \u00eatre enregistr\u00e9es : Permission "
               "denied. EnglishPSRs.txt est rest\u00e9 tel quel.";
        QTest::newRow("kept aside")
            << "EnglishPSRs.txt could not be read in full (byte 0xff at offset 3 is not valid "
               "UTF-8); the original was kept as EnglishPSRs.txt.unreadable."
            << "EnglishPSRs.txt n\u2019a pas pu \u00eatre lu en entier (byte 0xff at offset 3 is "
               "not valid UTF-8) ; l\u2019original a \u00e9t\u00e9 gard\u00e9 sous "
               "EnglishPSRs.txt.unreadable.";
        // The values are the file, the line number, the refused word and the colour that stays;
        // each has to land in its own place in the French sentence.
        QTest::newRow("settings line with four values")
            << "options.txt line 3: \"purplish\" is not a colour; the line colour stays #000000."
            << "options.txt ligne 3 : \u00ab purplish \u00bb n\u2019est pas une couleur ; la "
               "couleur des traits reste #000000.";
        // A value put into the sentence must not be searched for placeholders in its turn, or this
        // "%2" would be lost or replaced.
        QTest::newRow("a value that looks like a placeholder")
            << "Invalid PSR %2 <- X not complete."
            << "R\u00e8gle %2 <- X non valide : incompl\u00e8te.";
        // Here the value is itself one of the known messages, so it is translated too, inside the
        // translated sentence around it.
        QTest::newRow("a refused language name inside a settings line")
            << "options.txt line 4: The language name \"a:b\" holds a colon. The language was "
               "left out; its lines stay in the file as they are."
            << "options.txt ligne 4 : Le nom de langue \u00ab a:b \u00bb contient un "
               "deux-points. La langue a \u00e9t\u00e9 laiss\u00e9e de c\u00f4t\u00e9 ; ses "
               "lignes restent telles quelles dans le fichier.";
        // A name is the user's text: one that reads like a message stays.
        QTest::newRow("a name that reads like a message")
            << "The language name \"CON\" is a reserved device name. Parser is the current "
               "language instead."
            << "Le nom de langue \u00ab CON \u00bb est un nom de p\u00e9riph\u00e9rique "
               "r\u00e9serv\u00e9. Parser est la langue courante \u00e0 la place.";
        // A text that matches none of the known messages comes back unchanged.
        QTest::newRow("the window's own text") << "Zoom 150 %"
                                               << "Zoom 150 %";
    }
    void messagesShownTranslated()
    {
        QFETCH(QString, english);
        QFETCH(QString, french);
        installFrench();
        // The function is called directly, with no window: what counts is the installed
        // translator.
        QCOMPARE(messageForDisplay(english), french);
    }

    // Two problems in the settings file reach the status bar together, each
    // in French: joined before they are matched, neither would be.
    void settingsProblemsTranslatedOneByOne()
    {
        installFrench();
        AppFixture f;
        // Written before the start, because the settings are read then. Two of the three lines
        // have a value that can't be used.
        f.writeFile("Quorvane.opt", "Language=English\nLineColor=purplish\nFontSize=big\n");
        f.start();
        const QString shown = f.window->statusbar->currentMessage();
        QVERIFY2(shown.contains("\u00ab purplish \u00bb n\u2019est pas une couleur")
                && shown.contains("\u00ab big \u00bb n\u2019est pas une taille de police"),
            qPrintable(shown));
        // Part of the English sentence about the colour. Finding both French pieces would not rule
        // out that an English one stands next to them.
        QVERIFY2(!shown.contains("is not a"), qPrintable(shown));
    }

    // In a mirrored window each language's tree and rules still run its own
    // way: English left to right, Arabic right to left.
    void treesKeepTheirLanguagesDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rtl");
        QTest::newRow("English") << "English" << false;
        QTest::newRow("Arabic") << "Arabic" << true;
    }
    void treesKeepTheirLanguagesDirection()
    {
        QFETCH(QString, language);
        QFETCH(bool, rtl);
        QCOMPARE(installTranslations(
                     { "ar" }, translationFolders(QCoreApplication::applicationDirPath())),
            QString("ar"));
        // The direction comes from the translation just loaded. Checked first, since in a window
        // that is not mirrored the English row would pass without proving anything.
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);

        AppFixture f;
        f.start();
        Ui_MainWindow& w = *f.window;
        QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
        // The tabs hold English at 0 and Arabic at 1; the next line makes sure that the switch
        // took place.
        w.tabWidget->setCurrentIndex(language == "Arabic" ? 1 : 0);
        QCOMPARE(f.opt->LanguageName, language);
        // Wide panes keep the shortest line well away from the far edge, as edgesOfShortestLine
        // needs.
        w.resize(1200, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Called for the painting it causes; the picture is dropped. The places of the words are
        // asked for after that.
        w.treeDiagram->grab();

        QList<const NODE*> leaves;
        QVERIFY(w.treeDiagram->topNode);
        collectLeaves(w.treeDiagram->topNode.get(), leaves);
        // With a single word, first and last would be the same node, and "not further right" would
        // hold for English without showing a direction.
        QVERIFY(leaves.size() >= 2);
        const std::optional<QPoint> first = w.treeDiagram->whereIs(leaves.first());
        const std::optional<QPoint> last = w.treeDiagram->whereIs(leaves.last());
        QVERIFY(first && last);
        // In a right-to-left tree the first word of the clause stands to the right of the last
        // one, so its x is the greater.
        QCOMPARE(first->x() > last->x(), rtl);

        // The casts give both panes one type, without which the braced list has none to deduce.
        for (QTextEdit* pane : { static_cast<QTextEdit*>(w.textEdit_psrs),
                 static_cast<QTextEdit*>(w.textEdit_sentence) }) {
            const Edges edges = edgesOfShortestLine(pane);
            // Both edges are checked, so a line that touches neither, or both, fails as well; the
            // message names the pane.
            QVERIFY2(edges.left == !rtl && edges.right == rtl, qPrintable(pane->objectName()));
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
