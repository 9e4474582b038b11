#pragma once

#include "app/Dialogs.h"
#include "app/ExportDialog.h"

#include <QRandomGenerator>
#include <QStringList>

// Every box the monkey meets is answered from its random stream. A box whose
// title the current action did not expect is noted as a fault.
class MonkeyDialogs : public Dialogs {
public:
    explicit MonkeyDialogs(QRandomGenerator& rng)
        : rng(rng)
    {
    }

    QStringList expected; // titles the current action may open
    // Whole boxes that may come at any time: a category typed after the last
    // word, left empty, is a piece the clause pane cannot show, and the
    // conversion says so each time such a clause is shown again.
    const QStringList allowedBoxes { QStringLiteral(
        "toTabbedText: Error: failed to convert - to tabbed text") };
    QStringList unexpected; // "title: text" of every other box
    QStringList languageNames; // answers for the new-language box
    ExportChoice exportAnswer;
    bool answerExport = false;

    void about(QWidget*, const QString& title, const QString& text) override { note(title, text); }
    bool warningOkCancel(QWidget*, const QString& title, const QString& text) override
    {
        note(title, text);
        return rng.bounded(3u) != 0;
    }
    QColor getColor(const QColor& initial) override
    {
        note(QStringLiteral("Colour"), initial.name());
        if (rng.bounded(4u) == 0)
            return QColor();
        return QColor(int(rng.bounded(256u)), int(rng.bounded(256u)), int(rng.bounded(256u)));
    }
    std::optional<QString> getText(QWidget*, const QString& title, const QString&) override
    {
        note(title, QString());
        if (languageNames.isEmpty() || rng.bounded(6u) == 0)
            return std::nullopt;
        return languageNames.takeFirst();
    }
    // An offered text (the rules suggested from the expected parses) taken
    // as it is, or the box cancelled.
    std::optional<QString> editText(
        QWidget*, const QString& title, const QString&, const QString& text) override
    {
        note(title, QString());
        if (rng.bounded(3u) == 0)
            return std::nullopt;
        return text;
    }
    bool exportDiagram(QWidget*, ExportChoice& choice) override
    {
        note(QStringLiteral("Export Diagram"), QString());
        if (!answerExport)
            return false;
        choice = exportAnswer;
        return true;
    }
    std::unique_ptr<Progress> progress(QWidget*, const QString& label, int) override
    {
        note(QStringLiteral("Progress"), label);
        class Random : public Progress {
        public:
            explicit Random(QRandomGenerator& rng)
                : rng(rng)
            {
            }
            bool step(int) override { return rng.bounded(20u) != 0; }
            QRandomGenerator& rng;
        };
        return std::make_unique<Random>(rng);
    }

private:
    void note(const QString& title, const QString& text)
    {
        const QString box = title + ": " + text;
        if (!expected.contains(title) && !allowedBoxes.contains(box))
            unexpected << box;
    }

    QRandomGenerator& rng;
};
