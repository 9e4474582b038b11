#pragma once

#include <QString>
#include <QVector>

#include <optional>

// A node of the parsed tree named by its label and the words it covers,
// counted from 1 in reading order ("NP 3-5"); a word by its number alone
// ("7"), with no label.
struct NodeAddress {
    QString label; // empty for a word
    int first = 0;
    int last = 0;

    bool isWord() const { return label.isEmpty(); }
    bool operator==(const NodeAddress& o) const
    {
        return label == o.label && first == o.first && last == o.last;
    }
    bool operator!=(const NodeAddress& o) const { return !(*this == o); }
};

// "NP 3-5", "N 4", "7", "3-5" (a span of words, for italic and strike).
QString addressText(const NodeAddress& address);
// Reads an address; a span without a label is a run of words. Nothing when
// the text is not one.
std::optional<NodeAddress> addressFromText(const QString& text);

// One mark: how a node or words are drawn, never what the tree is.
struct Mark {
    enum Kind { Roof, Index, Arrow, Italic, Strike, Dashed };
    Kind kind = Roof;
    NodeAddress target; // the node or words marked; an arrow's tail
    NodeAddress head; // an arrow's head
    QString index; // an index's letter or number

    bool operator==(const Mark& o) const
    {
        return kind == o.kind && target == o.target && head == o.head && index == o.index;
    }
    bool operator!=(const Mark& o) const { return !(*this == o); }
};

// "roof NP 3-5", "index 7 i", "arrow 7 -> NP 1-2", "italic 3-5", ...
QString markText(const Mark& mark);
std::optional<Mark> markFromText(const QString& text);

// One clause's line of the marks file: marks separated by "; ". A part the
// program cannot read is kept as it was, in its place, and written back
// unchanged.
struct MarksLine {
    struct Part {
        std::optional<Mark> mark;
        QString text; // as read, for a part that is not a mark
    };
    QVector<Part> parts;

    static MarksLine fromText(const QString& line);
    QString text() const;

    QVector<Mark> marks() const;
    QStringList unreadable() const;
    bool isEmpty() const { return parts.isEmpty(); }

    bool has(const Mark& mark) const;
    // Adds the mark unless it is there; an index or a mark of the same kind
    // on the same node is replaced (a node has one index, one triangle ...).
    void set(const Mark& mark);
    // Takes away every mark on the node or word (arrows from or to it too).
    // Returns whether any was there.
    bool removeAllOn(const NodeAddress& address);
    bool remove(const Mark& mark);
};
