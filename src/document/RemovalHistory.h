#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <optional>

// The clauses removed in this session, per language, so that undo can bring
// them back newest first, each at its place, and redo can remove them again.
// A place is a position in the language's clause list as it stands when the
// removal is undone; a clause added meanwhile moves the places after it.
class RemovalHistory {
public:
    struct Removal {
        int index = 0;
        QString clause; // bracketed, as stored
        QString expected; // its expected parse; empty when it has none
        QString marks; // its marks line; empty when it has none
        bool leftPlaceholder = false; // the removal left the language one empty clause
        QString glosses; // its glosses line; empty when it has none
        QString drawn; // which tree it draws; empty for the rules' parse
    };

    // A removal by the user: a new action, so nothing is left to redo.
    void removed(const QString& lang, const Removal& removal);
    // A clause added at `index`.
    void inserted(const QString& lang, int index);

    // The newest removal left, now to be brought back; redo can take it
    // again.
    std::optional<Removal> undo(const QString& lang);
    // The removal undone last, now to be made again; the caller tells it
    // back with redone() once it is.
    std::optional<Removal> redo(const QString& lang);
    void redone(const QString& lang, const Removal& removal);
    // What is left to redo no longer fits the clauses.
    void forgetRedo(const QString& lang) { redos.remove(lang); }

    bool canUndo(const QString& lang) const { return !undos.value(lang).isEmpty(); }
    bool canRedo(const QString& lang) const { return !redos.value(lang).isEmpty(); }

private:
    QHash<QString, QVector<Removal>> undos; // oldest first
    QHash<QString, QVector<Removal>> redos; // oldest first
};
