/*
 * Puts one fixed HTML page on notation, with a Close button below it, into a dialog. The
 * constructor takes the page from the static pageHtml(), which touches no member, so the text can
 * be had without a dialog. The page depends on the installed translation alone; no rule, clause or
 * setting is read.
 */
#include "app/NotationHelp.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

NotationHelp::NotationHelp(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("notationHelp");
    setWindowTitle(tr("Notation"));
    // Both widgets are made as children of the dialog, so Qt deletes them with it.
    page = new QTextBrowser(this);
    page->setObjectName("notationPage");
    page->setHtml(pageHtml());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box announces it through rejected(); accepted()
    // would not fire for it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    resize(620, 640);
}

QString NotationHelp::pageHtml()
{
    // The whole page is a single translation source, so changing one character here, white space
    // included, means that existing translations no longer match it. Arrows are written as
    // entities because a bare less-than sign could be read as the start of a tag. The numeric
    // entities are tabs, which the pre blocks keep as they are.
    return tr(R"(
<h2>Rules</h2>
<p>One rule per line: the mother, an arrow, then the daughters, separated by single spaces.
<code>&lt;-</code> and <code>-&gt;</code> are both arrows; in a left-to-right language the arrow
is the second word, in a right-to-left language the second-to-last.</p>
<pre>NP &lt;- (Det) (AdjP)* N (PP)*</pre>
<ul>
<li><code>(X)</code>: X may be left out.</li>
<li><code>(X)*</code>: any number of X, none included.</li>
<li><code>A|B</code>, <code>(A|B)</code>: either A or B.</li>
<li><code>X[f]</code>: X must carry exactly the features f, unless it carries none;
<code>X[@f]</code>: X must carry exactly f; <code>X[+f]</code>: combining adds the feature f.</li>
<li>The head: a mother ending in P takes the daughter named by the rest (<code>NP</code> takes
<code>N</code>, <code>S</code> takes <code>VP</code>); otherwise <code>C</code>, then the first daughter
that begins with the mother's name less its last letter, then the first daughter that is not
optional. Only one rule per head: write alternatives inside one rule with <code>|</code> and
<code>( )</code>.</li>
<li><code>#</code> starts a comment: in a left-to-right language the text after it is ignored, in a
right-to-left language the text before it.</li>
</ul>
<p>Right to left, the same rule reads from the right:</p>
<pre>(PP)* N (AdjP)* (Det) -&gt; NP</pre>
<h2>Clauses</h2>
<p>The words on the first line, their categories on the second, a Tab between neighbours, so that
each word stands over its category. Brackets cannot be used in words or categories.</p>
<pre>the&#9;dog&#9;barks
Det&#9;N&#9;V</pre>
<p>A word without a category gets <code>-</code>. Page Up and Page Down move between clauses.</p>
<p>A third line may hold a gloss under each word, a Tab between them as between the words, and a
fourth a free translation, without quotes. Both are kept beside the clauses, in the language's
Glosses file; a gloss or a translation may hold brackets.</p>
<pre>the&#9;dog&#9;barks
Det&#9;N&#9;V
DEF&#9;dog&#9;bark-3SG
The dog barks.</pre>
)");
}
