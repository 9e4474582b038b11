<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppendClause</name>
    <message>
        <source>Append Clause</source>
        <translation>Ajouter une proposition à la fin</translation>
    </message>
</context>
<context>
    <name>ArrowHeadPicking</name>
    <message>
        <source>Click the node or word the arrow points to, or move to it with the arrow keys and press Return. Esc cancels.</source>
        <translation>Cliquez sur le nœud ou le mot que vise la flèche, ou allez-y avec les touches fléchées et appuyez sur Entrée. Échap annule.</translation>
    </message>
    <message>
        <source>No arrow was drawn: that is not a node or a word.</source>
        <translation>Aucune flèche n&apos;a été tracée : ce n&apos;est ni un nœud ni un mot.</translation>
    </message>
    <message>
        <source>No arrow was drawn: another clause is shown.</source>
        <translation>Aucune flèche n&apos;a été tracée : une autre proposition est affichée.</translation>
    </message>
    <message>
        <source>No arrow was drawn: its tail is no longer in the tree.</source>
        <translation>Aucune flèche n&apos;a été tracée : son point de départ n&apos;est plus dans l&apos;arbre.</translation>
    </message>
    <message>
        <source>No arrow was drawn: the tree pane was left.</source>
        <translation>Aucune flèche n&apos;a été tracée : le volet de l&apos;arbre a été quitté.</translation>
    </message>
    <message>
        <source>No arrow was drawn.</source>
        <translation>Aucune flèche n&apos;a été tracée.</translation>
    </message>
</context>
<context>
    <name>BracketedTreeCopy</name>
    <message>
        <source>Copy as Bracketed Tree</source>
        <translation>Copier comme arbre parenthésé</translation>
    </message>
    <message>
        <source>The tree cannot be copied as a bracketed tree: %1</source>
        <translation>L&apos;arbre ne peut pas être copié comme arbre parenthésé : %1</translation>
    </message>
    <message>
        <source>Tree copied as a bracketed tree</source>
        <translation>Arbre copié comme arbre parenthésé</translation>
    </message>
</context>
<context>
    <name>ClauseCheck</name>
    <message>
        <source>complete</source>
        <translation>complète</translation>
    </message>
    <message>
        <source>in %1 pieces</source>
        <translation>en %1 morceaux</translation>
    </message>
    <message>
        <source>step limit reached</source>
        <translation>limite d’étapes atteinte</translation>
    </message>
    <message>
        <source>level limit reached</source>
        <translation>limite de niveaux atteinte</translation>
    </message>
    <message>
        <source>rules in error</source>
        <translation>règles en erreur</translation>
    </message>
    <message>
        <source>no words</source>
        <translation>sans mots</translation>
    </message>
    <message>
        <source>%1 complete</source>
        <translation>%1 complètes</translation>
    </message>
    <message>
        <source>%1 in pieces</source>
        <translation>%1 en morceaux</translation>
    </message>
    <message>
        <source>%1 step limit reached</source>
        <translation>%1 à la limite d’étapes</translation>
    </message>
    <message>
        <source>%1 level limit reached</source>
        <translation>%1 à la limite de niveaux</translation>
    </message>
    <message>
        <source>%1 rules in error</source>
        <translation>%1 avec règles en erreur</translation>
    </message>
    <message>
        <source>%1 without words</source>
        <translation>%1 sans mots</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>expected parses: %1 match, %2 differ</source>
        <translation>analyses attendues : %1 concordent, %2 diffèrent</translation>
    </message>
    <message>
        <source>complete, but %1</source>
        <translation>complète, mais %1</translation>
    </message>
    <message numerus="yes">
        <source>complete, but %1 (and %n more)</source>
        <translation>
            <numerusform>complète, mais %1 (et %n autre)</numerusform>
            <numerusform>complète, mais %1 (et %n autres)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClausesOverview</name>
    <message>
        <source>Clauses</source>
        <translation>Propositions</translation>
    </message>
    <message>
        <source>Mark Current as Expected</source>
        <translation>Marquer la courante comme attendue</translation>
    </message>
    <message>
        <source>Keep the current clause&apos;s parse as the one it should give</source>
        <translation>Garder l&apos;analyse de la proposition courante comme celle qu&apos;elle doit donner</translation>
    </message>
    <message>
        <source>Mark All Complete</source>
        <translation>Marquer toutes les complètes</translation>
    </message>
    <message>
        <source>Keep the parse of every complete clause as the one it should give</source>
        <translation>Garder l&apos;analyse de chaque proposition complète comme celle qu&apos;elle doit donner</translation>
    </message>
    <message>
        <source>Every clause of the language with its status and its expected parse</source>
        <translation>Chaque proposition de la langue avec son état et son analyse attendue</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>The folder %1 is in use by %2.</source>
        <translation>Le dossier %1 est utilisé par %2.</translation>
    </message>
    <message>
        <source>Two windows on one folder would overwrite each other&apos;s work. Open it read-only to look without saving anything, or quit.</source>
        <translation>Deux fenêtres sur un même dossier écraseraient le travail l&apos;une de l&apos;autre. Ouvrez-le en lecture seule pour le consulter sans rien enregistrer, ou quittez.</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DifferenceSteps</name>
    <message>
        <source>step %1 (line %2: %3)</source>
        <translation>étape %1 (ligne %2 : %3)</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) is the clause&apos;s own category: no step built it.</source>
        <translation>%1 sur « %2 » (%3) est la catégorie de la proposition elle-même : aucune étape ne l’a construit.</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) was built by %4.</source>
        <translation>%1 sur « %2 » (%3) a été construit par %4.</translation>
    </message>
    <message>
        <source>In the parse, &quot;%1&quot; (%2) lies inside %3 over &quot;%4&quot; (%5).</source>
        <translation>Dans l’analyse, « %1 » (%2) se trouve dans %3 sur « %4 » (%5).</translation>
    </message>
</context>
<context>
    <name>DrawnTree</name>
    <message>
        <source>Tree Diagram</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>Tree Diagram: the expected tree</source>
        <translation>Arbre : l&apos;arbre attendu</translation>
    </message>
    <message>
        <source>Tree Diagram: the rules&apos; parse, in pieces; the Clauses menu draws the expected tree</source>
        <translation>Arbre : l&apos;analyse des règles, en morceaux ; le menu Propositions dessine l&apos;arbre attendu</translation>
    </message>
    <message>
        <source>Tree Diagram: the rules&apos; parse</source>
        <translation>Arbre : l&apos;analyse des règles</translation>
    </message>
    <message>
        <source>Draw the Rules&apos; Parse</source>
        <translation>Dessiner l&apos;analyse des règles</translation>
    </message>
    <message>
        <source>Draw the Expected Tree</source>
        <translation>Dessiner l&apos;arbre attendu</translation>
    </message>
    <message>
        <source>Clause %1 draws its expected tree.</source>
        <translation>La proposition %1 dessine son arbre attendu.</translation>
    </message>
    <message>
        <source>Clause %1 draws the rules&apos; parse.</source>
        <translation>La proposition %1 dessine l&apos;analyse des règles.</translation>
    </message>
</context>
<context>
    <name>EngineMessages</name>
    <message>
        <source>Invalid PSR %1 not complete.</source>
        <translation>Règle %1 non valide : incomplète.</translation>
    </message>
    <message>
        <source>Invalid PSR %1 missing arrow.</source>
        <translation>Règle %1 non valide : flèche manquante.</translation>
    </message>
    <message>
        <source>Invalid PSR %1 no head.</source>
        <translation>Règle %1 non valide : pas de tête.</translation>
    </message>
    <message>
        <source>Already encountered PSR with head %1 in %2</source>
        <translation>Une règle de tête %1 existe déjà : %2</translation>
    </message>
    <message>
        <source>Error in PSR: could not find head in PSR %1</source>
        <translation>Erreur de règle : aucune tête trouvée dans la règle %1</translation>
    </message>
    <message>
        <source>Error in PSR: daughter constituent %1 is the same as the mother node name in PSR %2</source>
        <translation>Erreur de règle : le constituant fille %1 porte le nom du nœud mère dans la règle %2</translation>
    </message>
    <message>
        <source>Error: Infinite loop</source>
        <translation>Erreur : boucle infinie</translation>
    </message>
    <message>
        <source>Error: Infinite loop. Exceeded maximum levels of %1</source>
        <translation>Erreur : boucle infinie. Le maximum de %1 niveaux est dépassé</translation>
    </message>
    <message>
        <source>Error: failed to convert %1 to tabbed text</source>
        <translation>Erreur : %1 n’a pas pu être converti en texte à tabulations</translation>
    </message>
    <message>
        <source>Parser</source>
        <translation>Analyseur</translation>
    </message>
    <message>
        <source>toTabbedText</source>
        <translation>Texte à tabulations</translation>
    </message>
</context>
<context>
    <name>ExpectedExplanation</name>
    <message>
        <source>a rule of these daughters has no head the rule reading can use</source>
        <translation>une règle de ces filles n’a pas de tête que la lecture des règles puisse prendre</translation>
    </message>
    <message>
        <source>no change of its rule keeps a head the rule reading can use</source>
        <translation>aucun changement de sa règle ne garde une tête que la lecture des règles puisse prendre</translation>
    </message>
    <message>
        <source>The expected parse is the one tree the rules allow.</source>
        <translation>L’analyse attendue est le seul arbre que les règles permettent.</translation>
    </message>
    <message>
        <source>tree %1</source>
        <translation>l’arbre %1</translation>
    </message>
    <message>
        <source>one</source>
        <translation>l’un</translation>
    </message>
    <message>
        <source>The expected parse is %1 of the %2 trees the rules allow.</source>
        <translation>L’analyse attendue est %1 des %2 arbres que les règles permettent.</translation>
    </message>
    <message>
        <source> over </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>No rule allows %1: %2.</source>
        <translation>Aucune règle ne permet %1 : %2.</translation>
    </message>
    <message>
        <source>No rule builds %1: add %2 to allow %3.</source>
        <translation>Aucune règle ne construit %1 : ajoutez %2 pour permettre %3.</translation>
    </message>
    <message>
        <source>No rule allows %1: line %2, %3: make it %4 to allow %5.</source>
        <translation>Aucune règle ne permet %1 : ligne %2, %3 : faites-en %4 pour permettre %5.</translation>
    </message>
    <message>
        <source>The rules allow each part of the expected parse, but not over the clause&apos;s words and categories as they stand.</source>
        <translation>Les règles permettent chaque partie de l’analyse attendue, mais pas sur les mots et catégories de la proposition tels qu’ils sont.</translation>
    </message>
</context>
<context>
    <name>ExpectedParseText</name>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>not well formed at %1: %2</source>
        <translation>mal formée (%1) : %2</translation>
    </message>
    <message>
        <source>word %1 is &quot;%2&quot;, the clause has &quot;%3&quot;</source>
        <translation>le mot %1 est « %2 », la proposition a « %3 »</translation>
    </message>
    <message>
        <source>the parse ends after word %1; the clause goes on with &quot;%2&quot;</source>
        <translation>l’analyse s’arrête après le mot %1 ; la proposition continue avec « %2 »</translation>
    </message>
    <message>
        <source>word %1 &quot;%2&quot; is not in the clause, which has %3 word</source>
        <translation>le mot %1 « %2 » n’est pas dans la proposition, qui a %3 mot</translation>
    </message>
    <message>
        <source>word %1 &quot;%2&quot; is not in the clause, which has %3 words</source>
        <translation>le mot %1 « %2 » n’est pas dans la proposition, qui a %3 mots</translation>
    </message>
    <message>
        <source>word %1 &quot;%2&quot; has no category of its own over it</source>
        <translation>le mot %1 « %2 » n’a pas de catégorie à lui au-dessus de lui</translation>
    </message>
    <message>
        <source>no parse was given</source>
        <translation>aucune analyse n’a été donnée</translation>
    </message>
    <message>
        <source>a bracket without a label or word</source>
        <translation>une parenthèse sans étiquette ni mot</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export Diagram</source>
        <translation>Exporter l&apos;arbre</translation>
    </message>
    <message>
        <source>SVG (vector, for editing and the web)</source>
        <translation>SVG (vectoriel, pour la retouche et le web)</translation>
    </message>
    <message>
        <source>PDF (vector, fonts embedded)</source>
        <translation>PDF (vectoriel, polices incorporées)</translation>
    </message>
    <message>
        <source>PNG (image)</source>
        <translation>PNG (image)</translation>
    </message>
    <message>
        <source>LaTeX (forest, qtree or tikz-qtree code)</source>
        <translation>LaTeX (code forest, qtree ou tikz-qtree)</translation>
    </message>
    <message>
        <source>RTF (shapes to edit in a word processor)</source>
        <translation>RTF (formes à retoucher dans un traitement de texte)</translation>
    </message>
    <message>
        <source>Every clause of %1, one file each, into a folder</source>
        <translation>Chaque proposition de %1, un fichier chacune, dans un dossier</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Natural size</source>
        <translation>Taille naturelle</translation>
    </message>
    <message>
        <source>Fit to width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> ppp</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Whole document (pdflatex or xelatex), not a snippet</source>
        <translation>Document complet (pdflatex ou xelatex), pas un extrait</translation>
    </message>
    <message>
        <source>Keep the style&apos;s colours, sizes and line width (forest)</source>
        <translation>Garder les couleurs, tailles et épaisseur de trait du style (forest)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Shrink to the line width when wider</source>
        <translation>Réduire à la largeur de ligne si plus large</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Glosses and translation under the tree</source>
        <translation>Gloses et traduction sous l&apos;arbre</translation>
    </message>
    <message>
        <source>LaTeX package:</source>
        <translation>Paquet LaTeX :</translation>
    </message>
    <message>
        <source>Numbered example:</source>
        <translation>Exemple numéroté :</translation>
    </message>
    <message>
        <source>Export every clause into</source>
        <translation>Exporter chaque proposition dans</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
    <message>
        <source>Export diagram as</source>
        <translation>Exporter l&apos;arbre sous</translation>
    </message>
    <message>
        <source>EPS (vector, text as outlines, for LaTeX and print)</source>
        <translation>EPS (vectoriel, texte en contours, pour LaTeX et l’impression)</translation>
    </message>
    <message>
        <source>TIFF (image for print: line art or greyscale)</source>
        <translation>TIFF (image pour l’impression : trait ou niveaux de gris)</translation>
    </message>
    <message>
        <source>Greyscale with smooth edges, not black and white</source>
        <translation>Niveaux de gris aux bords lissés, pas noir et blanc</translation>
    </message>
    <message>
        <source>Resolution (PNG, TIFF):</source>
        <translation>Résolution (PNG, TIFF) :</translation>
    </message>
</context>
<context>
    <name>ExportReplace</name>
    <message>
        <source>&quot;%1&quot; already exists in %2. Replace it?</source>
        <translation>« %1 » existe déjà dans %2. Le remplacer ?</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 files already exist in %2. Replace them?</source>
        <translation>
            <numerusform>%n des %1 fichiers existe déjà dans %2. Le remplacer ?</numerusform>
            <numerusform>%n des %1 fichiers existent déjà dans %2. Les remplacer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 of the %1 files already exists in %2. Replace it?</source>
        <translation>1 des %1 fichiers existe déjà dans %2. Le remplacer ?</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>Exporter l&apos;arbre</translation>
    </message>
</context>
<context>
    <name>ExportStyleBox</name>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Black and white (words, labels and lines black)</source>
        <translation>Noir et blanc (mots, étiquettes et traits en noir)</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>As in the window</source>
        <translation>Comme dans la fenêtre</translation>
    </message>
    <message>
        <source>One pixel, as in the window</source>
        <translation>Un pixel, comme dans la fenêtre</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Tailles :</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Épaisseur de trait :</translation>
    </message>
    <message>
        <source>words</source>
        <translation>mots</translation>
    </message>
    <message>
        <source>labels</source>
        <translation>étiquettes</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>traits</translation>
    </message>
    <message>
        <source>%1 %2 (contrast %3:1)</source>
        <translation>%1 %2 (contraste %3:1)</translation>
    </message>
    <message>
        <source>Too light for grey print, against white under 3:1: %1. Choose a darker colour or black and white.</source>
        <translation>Trop clair pour l&apos;impression en gris, contraste avec le blanc sous 3:1 : %1. Choisissez une couleur plus foncée ou le noir et blanc.</translation>
    </message>
</context>
<context>
    <name>ImportTrees</name>
    <message>
        <source>Import Trees…</source>
        <translation>Importer des arbres…</translation>
    </message>
    <message>
        <source>Import Trees</source>
        <translation>Importer des arbres</translation>
    </message>
    <message>
        <source>Bracketed trees (*.txt *.mrg *.tree *.trees *.ptb);;All files (*)</source>
        <translation>Arbres parenthésés (*.txt *.mrg *.tree *.trees *.ptb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: %2</source>
        <translation>%1 n&apos;est pas du texte UTF-8 : %2</translation>
    </message>
    <message>
        <source>Language name %1 cannot be used: %2</source>
        <translation>Le nom de langue %1 ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>1 clause imported from %1 into %2, each with its tree as the expected parse</source>
        <translation>1 proposition importée de %1 dans %2, avec son arbre comme analyse attendue</translation>
    </message>
    <message numerus="yes">
        <source>%n clauses imported from %1 into %2, each with its tree as the expected parse</source>
        <translation>
            <numerusform>%n proposition importée de %1 dans %2, avec son arbre comme analyse attendue</numerusform>
            <numerusform>%n propositions importées de %1 dans %2, chacune avec son arbre comme analyse attendue</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1. Nothing was imported.</source>
        <translation>%1. Rien n&apos;a été importé.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trees cannot be read, and nothing was imported:</source>
        <translation>
            <numerusform>%n arbre ne peut pas être lu, et rien n&apos;a été importé :</numerusform>
            <numerusform>%n arbres ne peuvent pas être lus, et rien n&apos;a été importé :</numerusform>
        </translation>
    </message>
    <message>
        <source>Name of the language for the tree: a new one, or one to add it to</source>
        <translation>Nom de la langue pour l&apos;arbre : une nouvelle, ou une langue existante à laquelle l&apos;ajouter</translation>
    </message>
    <message numerus="yes">
        <source>Name of the language for the %n trees: a new one, or one to add them to</source>
        <translation>
            <numerusform>Nom de la langue pour %n arbre : une nouvelle, ou une langue existante à laquelle l&apos;ajouter</numerusform>
            <numerusform>Nom de la langue pour les %n arbres : une nouvelle, ou une langue existante à laquelle les ajouter</numerusform>
        </translation>
    </message>
    <message>
        <source>Language %1 is already defined. Add the tree to its clauses, after the last one?</source>
        <translation>La langue %1 existe déjà. Ajouter l&apos;arbre à ses propositions, après la dernière ?</translation>
    </message>
    <message numerus="yes">
        <source>Language %1 is already defined. Add the %n trees to its clauses, after the last one?</source>
        <translation>
            <numerusform>La langue %1 existe déjà. Ajouter %n arbre à ses propositions, après la dernière ?</numerusform>
            <numerusform>La langue %1 existe déjà. Ajouter les %n arbres à ses propositions, après la dernière ?</numerusform>
        </translation>
    </message>
    <message>
        <source>1 clause added from %1 to %2 as clause %3, with its tree as the expected parse</source>
        <translation>1 proposition ajoutée de %1 à %2 comme proposition %3, avec son arbre comme analyse attendue</translation>
    </message>
    <message numerus="yes">
        <source>%n clauses added from %1 to %2 from clause %3, each with its tree as the expected parse</source>
        <translation>
            <numerusform>%n proposition ajoutée de %1 à %2 à partir de la proposition %3, avec son arbre comme analyse attendue</numerusform>
            <numerusform>%n propositions ajoutées de %1 à %2 à partir de la proposition %3, chacune avec son arbre comme analyse attendue</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LackingDaughters</name>
    <message>
        <source>%1 over &quot;%2&quot; lacks the %3 its rule, line %4, requires</source>
        <translation>%1 sur « %2 » n’a pas le %3 que sa règle, ligne %4, exige</translation>
    </message>
</context>
<context>
    <name>LanguageNameMessages</name>
    <message>
        <source>The language name is empty.</source>
        <translation>Le nom de langue est vide.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; holds a path separator.</source>
        <translation>Le nom de langue « %1 » contient un séparateur de chemin.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; holds &quot;..&quot;.</source>
        <translation>Le nom de langue « %1 » contient « .. ».</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; holds a colon.</source>
        <translation>Le nom de langue « %1 » contient un deux-points.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; holds %2, which file names cannot hold.</source>
        <translation>Le nom de langue « %1 » contient %2, qu’un nom de fichier ne peut pas contenir.</translation>
    </message>
    <message>
        <source>The language name holds a control character.</source>
        <translation>Le nom de langue contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>The language name holds a broken character.</source>
        <translation>Le nom de langue contient un caractère invalide.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; ends with white space.</source>
        <translation>Le nom de langue « %1 » se termine par une espace.</translation>
    </message>
    <message>
        <source>The language name &quot;%1&quot; is a reserved device name.</source>
        <translation>Le nom de langue « %1 » est un nom de périphérique réservé.</translation>
    </message>
    <message>
        <source>The language name is too long for the file names made from it.</source>
        <translation>Le nom de langue est trop long pour les noms de fichiers que l’on en tire.</translation>
    </message>
</context>
<context>
    <name>LanguageWriteAccess</name>
    <message>
        <source>%1 is a link to a file outside the working folder and is never written: the rules of %2 are read only.</source>
        <translation>%1 est un lien vers un fichier hors du dossier de travail et n’est jamais écrit : les règles de %2 sont en lecture seule.</translation>
    </message>
    <message>
        <source>%1 is read-only and is not written: the rules of %2 are read only.</source>
        <translation>%1 est en lecture seule et n’est pas écrit : les règles de %2 sont en lecture seule.</translation>
    </message>
    <message>
        <source>%1 is a link to a file outside the working folder and is never written: the clauses of %2 are read only.</source>
        <translation>%1 est un lien vers un fichier hors du dossier de travail et n’est jamais écrit : les propositions de %2 sont en lecture seule.</translation>
    </message>
    <message>
        <source>%1 is read-only and is not written: the clauses of %2 are read only.</source>
        <translation>%1 est en lecture seule et n’est pas écrit : les propositions de %2 sont en lecture seule.</translation>
    </message>
</context>
<context>
    <name>LicensedTreesDock</name>
    <message>
        <source>Trees the Rules Allow</source>
        <translation>Arbres que les règles permettent</translation>
    </message>
    <message>
        <source>Mark as Expected</source>
        <translation>Marquer comme attendu</translation>
    </message>
    <message>
        <source>No clause.</source>
        <translation>Aucune proposition.</translation>
    </message>
    <message>
        <source>Clause %1 has more than %2 words: quorvane parses counts its trees from the command line.</source>
        <translation>La proposition %1 a plus de %2 mots : quorvane parses compte ses arbres en ligne de commande.</translation>
    </message>
    <message>
        <source>No tree the rules allow under %1.</source>
        <translation>Aucun arbre que les règles permettent sous %1.</translation>
    </message>
    <message>
        <source>Infinitely many trees the rules allow: %1 loops. Listed: those that do not go round it.</source>
        <translation>Les règles permettent une infinité d’arbres : %1 forme une boucle. Listés : ceux qui n’en font pas le tour.</translation>
    </message>
    <message>
        <source>1 tree the rules allow.</source>
        <translation>1 arbre que les règles permettent.</translation>
    </message>
    <message>
        <source>%1 trees the rules allow.</source>
        <translation>%1 arbres que les règles permettent.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is not one tree.</source>
        <translation>L’analyse des règles n’est pas un seul arbre.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is not among them.</source>
        <translation>L’analyse des règles n’en fait pas partie.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is tree %1.</source>
        <translation>L’analyse des règles est l’arbre %1.</translation>
    </message>
    <message>
        <source>Tree Diagram: tree %1 of those the rules allow</source>
        <translation>Diagramme de l’arbre : arbre %1 de ceux que les règles permettent</translation>
    </message>
    <message>
        <source>Clause %1 has a new expected parse.</source>
        <translation>La proposition %1 a une nouvelle analyse attendue.</translation>
    </message>
</context>
<context>
    <name>LogSpace</name>
    <message>
        <source>The disk is nearly full: the logs are no longer written, so that your files can still be saved.</source>
        <translation>Le disque est presque plein : les journaux ne sont plus écrits, afin que vos fichiers puissent encore être enregistrés.</translation>
    </message>
</context>
<context>
    <name>MainWindowFolder</name>
    <message>
        <source>%1 was changed outside Quorvane and has been reloaded.</source>
        <translation>%1 a été modifié hors de Quorvane et a été rechargé.</translation>
    </message>
    <message>
        <source>%1 was removed outside Quorvane.</source>
        <translation>%1 a été supprimé hors de Quorvane.</translation>
    </message>
    <message>
        <source>%1 was removed outside Quorvane and has been written again.</source>
        <translation>%1 a été supprimé hors de Quorvane et a été réécrit.</translation>
    </message>
    <message>
        <source>%1 (read only)</source>
        <translation>%1 (lecture seule)</translation>
    </message>
</context>
<context>
    <name>MainWindowMarks</name>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Index…</source>
        <translation>Indice…</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Index (a letter or number, as i, j or 1):</source>
        <translation>Indice (une lettre ou un chiffre, comme i, j ou 1) :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be an index: use letters or digits.</source>
        <translation>« %1 » ne peut pas être un indice : utilisez des lettres ou des chiffres.</translation>
    </message>
    <message>
        <source>Arrow To…</source>
        <translation>Flèche vers…</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Strike Through</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Trait pointillé</translation>
    </message>
    <message>
        <source>Remove Marks</source>
        <translation>Retirer les marques</translation>
    </message>
    <message>
        <source>No arrow was drawn: the clauses changed.</source>
        <translation>Aucune flèche n&apos;a été tracée : les propositions ont changé.</translation>
    </message>
</context>
<context>
    <name>MainWindowSteps</name>
    <message>
        <source>Parse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Steps and Why Not</source>
        <translation>Étapes et raisons</translation>
    </message>
    <message>
        <source>Tree Diagram</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>Tree Diagram: after step %1 of %2</source>
        <translation>Arbre : après l’étape %1 sur %2</translation>
    </message>
</context>
<context>
    <name>MainWindowWorkbench</name>
    <message>
        <source>Clauses</source>
        <translation>Propositions</translation>
    </message>
    <message>
        <source>Clauses Overview</source>
        <translation>Vue d’ensemble des propositions</translation>
    </message>
    <message>
        <source>Mark Current Parse as Expected</source>
        <translation>Marquer l&apos;analyse courante comme attendue</translation>
    </message>
    <message>
        <source>Mark All Complete Parses as Expected</source>
        <translation>Marquer toutes les analyses complètes comme attendues</translation>
    </message>
    <message>
        <source>Edit Expected Parse…</source>
        <translation>Modifier l&apos;analyse attendue…</translation>
    </message>
    <message>
        <source>Clear Expected Parse</source>
        <translation>Effacer l&apos;analyse attendue</translation>
    </message>
    <message>
        <source>The parse of clause %1 is now its expected parse.</source>
        <translation>L&apos;analyse de la proposition %1 est désormais son analyse attendue.</translation>
    </message>
    <message>
        <source>Mark All Complete Parses</source>
        <translation>Marquer toutes les analyses complètes</translation>
    </message>
    <message>
        <source>1 complete clause gives another parse than the expected one. Marking all complete parses replaces that expected parse as well.</source>
        <translation>1 proposition complète donne une autre analyse que celle attendue. Marquer toutes les analyses complètes remplace aussi cette analyse attendue.</translation>
    </message>
    <message numerus="yes">
        <source>%n complete clauses give another parse than the expected one. Marking all complete parses replaces those expected parses as well.</source>
        <translation>
            <numerusform>%n proposition complète donne une autre analyse que celle attendue. Marquer toutes les analyses complètes remplace aussi cette analyse attendue.</numerusform>
            <numerusform>%n propositions complètes donnent une autre analyse que celle attendue. Marquer toutes les analyses complètes remplace aussi ces analyses attendues.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 complete parse is now its expected parse.</source>
        <translation>1 analyse complète est désormais son analyse attendue.</translation>
    </message>
    <message numerus="yes">
        <source>%n complete parses are now their expected parse.</source>
        <translation>
            <numerusform>%n analyse complète est désormais son analyse attendue.</numerusform>
            <numerusform>%n analyses complètes sont désormais leur analyse attendue.</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Expected Parse</source>
        <translation>Modifier l&apos;analyse attendue</translation>
    </message>
    <message>
        <source>The parse clause %1 should give, in brackets, e.g. (S(NP(Det(the))(N(dog)))(VP(V(barks)))):</source>
        <translation>L&apos;analyse que la proposition %1 doit donner, entre parenthèses, par ex. (S(NP(Det(the))(N(dog)))(VP(V(barks)))) :</translation>
    </message>
    <message>
        <source>Not kept: %1.

%2</source>
        <translation>Non gardée : %1.

%2</translation>
    </message>
    <message>
        <source>The expected parse of clause %1 is unchanged.</source>
        <translation>L&apos;analyse attendue de la proposition %1 est inchangée.</translation>
    </message>
    <message>
        <source>Clause %1 has a new expected parse.</source>
        <translation>La proposition %1 a une nouvelle analyse attendue.</translation>
    </message>
    <message>
        <source>Expected parse of clause %1 not kept: %2.</source>
        <translation>Analyse attendue de la proposition %1 non gardée : %2.</translation>
    </message>
    <message>
        <source>Clause %1 has no expected parse.</source>
        <translation>La proposition %1 n&apos;a pas d&apos;analyse attendue.</translation>
    </message>
    <message>
        <source>Clause %1 no longer has an expected parse.</source>
        <translation>La proposition %1 n&apos;a plus d&apos;analyse attendue.</translation>
    </message>
</context>
<context>
    <name>MyTextEdit</name>
    <message>
        <source>Words on the first line, their categories on the second, a Tab between each: the⇥dog over Det⇥N.</source>
        <translation>Les mots sur la première ligne, leurs catégories sur la deuxième, une tabulation entre chacun : the⇥dog au-dessus de Det⇥N.</translation>
    </message>
</context>
<context>
    <name>NotationHelp</name>
    <message>
        <source>Notation</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;Rules&lt;/h2&gt;
&lt;p&gt;One rule per line: the mother, an arrow, then the daughters, separated by single spaces.
&lt;code&gt;&amp;lt;-&lt;/code&gt; and &lt;code&gt;-&amp;gt;&lt;/code&gt; are both arrows; in a left-to-right language the arrow
is the second word, in a right-to-left language the second-to-last.&lt;/p&gt;
&lt;pre&gt;NP &amp;lt;- (Det) (AdjP)* N (PP)*&lt;/pre&gt;
&lt;ul&gt;
&lt;li&gt;&lt;code&gt;(X)&lt;/code&gt;: X may be left out.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;(X)*&lt;/code&gt;: any number of X, none included.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;A|B&lt;/code&gt;, &lt;code&gt;(A|B)&lt;/code&gt;: either A or B.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;X[f]&lt;/code&gt;: X must carry exactly the features f, unless it carries none;
&lt;code&gt;X[@f]&lt;/code&gt;: X must carry exactly f; &lt;code&gt;X[+f]&lt;/code&gt;: combining adds the feature f.&lt;/li&gt;
&lt;li&gt;The head: a mother ending in P takes the daughter named by the rest (&lt;code&gt;NP&lt;/code&gt; takes
&lt;code&gt;N&lt;/code&gt;, &lt;code&gt;S&lt;/code&gt; takes &lt;code&gt;VP&lt;/code&gt;); otherwise &lt;code&gt;C&lt;/code&gt;, then the first daughter
that begins with the mother&apos;s name less its last letter, then the first daughter that is not
optional. Only one rule per head: write alternatives inside one rule with &lt;code&gt;|&lt;/code&gt; and
&lt;code&gt;( )&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;#&lt;/code&gt; starts a comment: in a left-to-right language the text after it is ignored, in a
right-to-left language the text before it.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Right to left, the same rule reads from the right:&lt;/p&gt;
&lt;pre&gt;(PP)* N (AdjP)* (Det) -&amp;gt; NP&lt;/pre&gt;
&lt;h2&gt;Clauses&lt;/h2&gt;
&lt;p&gt;The words on the first line, their categories on the second, a Tab between neighbours, so that
each word stands over its category. Brackets cannot be used in words or categories.&lt;/p&gt;
&lt;pre&gt;the&amp;#9;dog&amp;#9;barks
Det&amp;#9;N&amp;#9;V&lt;/pre&gt;
&lt;p&gt;A word without a category gets &lt;code&gt;-&lt;/code&gt;. Page Up and Page Down move between clauses.&lt;/p&gt;
&lt;p&gt;A third line may hold a gloss under each word, a Tab between them as between the words, and a
fourth a free translation, without quotes. Both are kept beside the clauses, in the language&apos;s
Glosses file; a gloss or a translation may hold brackets.&lt;/p&gt;
&lt;pre&gt;the&amp;#9;dog&amp;#9;barks
Det&amp;#9;N&amp;#9;V
DEF&amp;#9;dog&amp;#9;bark-3SG
The dog barks.&lt;/pre&gt;
</source>
        <translation>
&lt;h2&gt;Règles&lt;/h2&gt;
&lt;p&gt;Une règle par ligne : la mère, une flèche, puis les filles, séparées par des espaces simples.
&lt;code&gt;&amp;lt;-&lt;/code&gt; et &lt;code&gt;-&amp;gt;&lt;/code&gt; sont toutes deux des flèches ; dans une langue de gauche à droite la flèche
est le deuxième mot, dans une langue de droite à gauche l&apos;avant-dernier.&lt;/p&gt;
&lt;pre&gt;NP &amp;lt;- (Det) (AdjP)* N (PP)*&lt;/pre&gt;
&lt;ul&gt;
&lt;li&gt;&lt;code&gt;(X)&lt;/code&gt; : X peut être omis.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;(X)*&lt;/code&gt; : un nombre quelconque de X, zéro compris.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;A|B&lt;/code&gt;, &lt;code&gt;(A|B)&lt;/code&gt; : A ou B.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;X[f]&lt;/code&gt; : X doit porter exactement les traits f, sauf s&apos;il n&apos;en porte aucun ;
&lt;code&gt;X[@f]&lt;/code&gt; : X doit porter exactement f ; &lt;code&gt;X[+f]&lt;/code&gt; : la combinaison ajoute le trait f.&lt;/li&gt;
&lt;li&gt;La tête : une mère terminée par P prend la fille nommée par le reste (&lt;code&gt;NP&lt;/code&gt; prend
&lt;code&gt;N&lt;/code&gt;, &lt;code&gt;S&lt;/code&gt; prend &lt;code&gt;VP&lt;/code&gt;) ; sinon &lt;code&gt;C&lt;/code&gt;, puis la première fille
qui commence par le nom de la mère sans sa dernière lettre, puis la première fille qui n&apos;est pas
facultative. Une seule règle par tête : écrivez les variantes dans une même règle avec &lt;code&gt;|&lt;/code&gt; et
&lt;code&gt;( )&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;&lt;code&gt;#&lt;/code&gt; commence un commentaire : dans une langue de gauche à droite le texte qui le suit est ignoré, dans une
langue de droite à gauche le texte qui le précède.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;De droite à gauche, la même règle se lit depuis la droite :&lt;/p&gt;
&lt;pre&gt;(PP)* N (AdjP)* (Det) -&amp;gt; NP&lt;/pre&gt;
&lt;h2&gt;Propositions&lt;/h2&gt;
&lt;p&gt;Les mots sur la première ligne, leurs catégories sur la deuxième, une tabulation entre voisins, de sorte que
chaque mot se trouve au-dessus de sa catégorie. Les parenthèses ne peuvent pas servir dans les mots ni les catégories.&lt;/p&gt;
&lt;pre&gt;the&amp;#9;dog&amp;#9;barks
Det&amp;#9;N&amp;#9;V&lt;/pre&gt;
&lt;p&gt;Un mot sans catégorie reçoit &lt;code&gt;-&lt;/code&gt;. Page précédente et Page suivante passent d&apos;une proposition à l&apos;autre.&lt;/p&gt;
&lt;p&gt;Une troisième ligne peut porter une glose sous chaque mot, une tabulation entre elles comme entre les mots, et une
quatrième une traduction libre, sans guillemets. Les deux sont gardées à côté des propositions, dans le fichier
Glosses de la langue ; une glose ou une traduction peut contenir des parenthèses.&lt;/p&gt;
&lt;pre&gt;the&amp;#9;dog&amp;#9;barks
Det&amp;#9;N&amp;#9;V
DEF&amp;#9;dog&amp;#9;bark-3SG
The dog barks.&lt;/pre&gt;
</translation>
    </message>
</context>
<context>
    <name>OverviewModel</name>
    <message>
        <source>No language</source>
        <translation>Aucune langue</translation>
    </message>
    <message>
        <source>; checking %1</source>
        <translation> ; %1 en vérification</translation>
    </message>
    <message>
        <source>checking…</source>
        <translation>vérification…</translation>
    </message>
    <message>
        <source>; 1 mark not placed</source>
        <translation> ; 1 marque non placée</translation>
    </message>
    <message>
        <source>; %1 marks not placed</source>
        <translation> ; %1 marques non placées</translation>
    </message>
    <message>
        <source>differs: </source>
        <translation>diffère : </translation>
    </message>
    <message>
        <source>matches</source>
        <translation>concorde</translation>
    </message>
    <message>
        <source>newly broken</source>
        <translation>nouvellement cassée</translation>
    </message>
    <message>
        <source>newly fixed</source>
        <translation>nouvellement réparée</translation>
    </message>
    <message>
        <source>The parse gave up at a limit that grows with the clause&apos;s length: the rules may loop. The Steps view shows the limit and how far the parse came.</source>
        <translation>L’analyse a abandonné à une limite qui croît avec la longueur de la proposition : les règles bouclent peut-être. La vue Étapes montre la limite et jusqu’où l’analyse est allée.</translation>
    </message>
    <message>
        <source>Expected: </source>
        <translation>Attendue : </translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Expected parse</source>
        <translation>Analyse attendue</translation>
    </message>
    <message>
        <source>Last rule edit</source>
        <translation>Dernière modification des règles</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Trees</source>
        <translation>Arbres</translation>
    </message>
    <message>
        <source>Too long to count here: quorvane parses counts its trees.</source>
        <translation>Trop longue pour être comptée ici : quorvane parses compte ses arbres.</translation>
    </message>
    <message>
        <source>Infinitely many trees the rules allow.</source>
        <translation>Les règles permettent une infinité d’arbres.</translation>
    </message>
    <message>
        <source>%1 trees the rules allow.</source>
        <translation>%1 arbres que les règles permettent.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is tree %1.</source>
        <translation>L’analyse des règles est l’arbre %1.</translation>
    </message>
    <message>
        <source>The rules&apos; parse is not among them.</source>
        <translation>L’analyse des règles n’en fait pas partie.</translation>
    </message>
</context>
<context>
    <name>ParseDifference</name>
    <message>
        <source>word %1</source>
        <translation>mot %1</translation>
    </message>
    <message>
        <source>words %1-%2</source>
        <translation>mots %1-%2</translation>
    </message>
    <message>
        <source>the expected parse cannot be read as a parse</source>
        <translation>l’analyse attendue ne peut pas être lue comme une analyse</translation>
    </message>
    <message>
        <source>the parse ends before word %1 &quot;%2&quot; of the expected parse</source>
        <translation>l’analyse s’arrête avant le mot %1 « %2 » de l’analyse attendue</translation>
    </message>
    <message>
        <source>word %1 &quot;%2&quot; is not in the expected parse</source>
        <translation>le mot %1 « %2 » n’est pas dans l’analyse attendue</translation>
    </message>
    <message>
        <source>word %1 is &quot;%2&quot;, the expected parse has &quot;%3&quot;</source>
        <translation>le mot %1 est « %2 », l’analyse attendue a « %3 »</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) where %4 was expected</source>
        <translation>%1 sur « %2 » (%3) là où %4 était attendu</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) is in the parse but not expected</source>
        <translation>%1 sur « %2 » (%3) est dans l’analyse mais pas attendu</translation>
    </message>
    <message>
        <source>%1 over &quot;%2&quot; (%3) is expected but not in the parse</source>
        <translation>%1 sur « %2 » (%3) est attendu mais absent de l’analyse</translation>
    </message>
</context>
<context>
    <name>ParseStop</name>
    <message>
        <source>stopped by the step limit</source>
        <translation>arrêtée par la limite d’étapes</translation>
    </message>
    <message>
        <source>stopped by the level limit</source>
        <translation>arrêtée par la limite de niveaux</translation>
    </message>
    <message>
        <source>stopped by the step limit of %1 steps</source>
        <translation>arrêtée par la limite de %1 étapes</translation>
    </message>
    <message>
        <source>stopped by the level limit of %1 levels</source>
        <translation>arrêtée par la limite de %1 niveaux</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>Translate this to RTL for a right-to-left language, to LTR otherwise.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RuleHelp</name>
    <message>
        <source>The arrow %1 is one character, and a rule&apos;s arrow is typed as two, a hyphen and an angle bracket: write %2 or %3 instead, with a space on each side, as in %4.</source>
        <translation>La flèche %1 est un seul caractère, et la flèche d’une règle se tape en deux, un tiret et un chevron : écrivez plutôt %2 ou %3, avec une espace de chaque côté, comme dans %4.</translation>
    </message>
    <message>
        <source>In a right-to-left language everything before the first # is a comment and only what follows it is read, here %1: write the comment first and end it with #, then the rule, as in %2.</source>
        <translation>Dans une langue écrite de droite à gauche, tout ce qui précède le premier # est un commentaire et seul ce qui le suit est lu, ici %1 : écrivez d’abord le commentaire, terminé par #, puis la règle, comme dans %2.</translation>
    </message>
    <message>
        <source>The arrow needs a space on each side, or it is read as part of the words around it: write %1.</source>
        <translation>La flèche demande une espace de chaque côté, sinon elle est lue comme faisant partie des mots voisins : écrivez %1.</translation>
    </message>
    <message>
        <source>Only one rule may have %1 as its head, and line %2 (%3) already has it, so this line and the lines below it are not read: write the alternatives in that one rule, a daughter that may be left out in brackets as (X) and a choice between categories as A|B, as in %4.</source>
        <translation>Une seule règle peut avoir %1 pour tête, et la ligne %2 (%3) l’a déjà ; cette ligne et les suivantes ne sont donc pas lues : écrivez les variantes dans cette seule règle, une fille facultative entre parenthèses comme (X) et un choix entre catégories comme A|B, comme dans %4.</translation>
    </message>
    <message>
        <source>This language is read right to left, so a rule is written daughters first, then the arrow, then the mother: write %1.</source>
        <translation>Cette langue se lit de droite à gauche, une règle s’écrit donc les filles d’abord, puis la flèche, puis la mère : écrivez %1.</translation>
    </message>
    <message>
        <source>This language is read left to right, so a rule is written mother first, then the arrow, then the daughters: write %1.</source>
        <translation>Cette langue se lit de gauche à droite, une règle s’écrit donc la mère d’abord, puis la flèche, puis les filles : écrivez %1.</translation>
    </message>
    <message>
        <source>A rule needs a mother, an arrow and at least one daughter, with spaces between them, as in %1; the lines below it are not read.</source>
        <translation>Une règle demande une mère, une flèche et au moins une fille, séparées par des espaces, comme dans %1 ; les lignes suivantes ne sont pas lues.</translation>
    </message>
    <message>
        <source>The arrow, %1 or %2, must stand second to last, before the mother, with spaces around it, as in %3; the lines below it are not read.</source>
        <translation>La flèche, %1 ou %2, doit venir en avant-dernier, avant la mère, entourée d’espaces, comme dans %3 ; les lignes suivantes ne sont pas lues.</translation>
    </message>
    <message>
        <source>The arrow, %1 or %2, must stand second, after the mother, with spaces around it, as in %3; the lines below it are not read.</source>
        <translation>La flèche, %1 ou %2, doit venir en deuxième, après la mère, entourée d’espaces, comme dans %3 ; les lignes suivantes ne sont pas lues.</translation>
    </message>
    <message>
        <source>No daughter can be the head of this rule: the head is the daughter named like the mother less its last letter (N in NP), and a daughter named like the mother itself cannot be it; name the head so, as in %1.</source>
        <translation>Aucune fille ne peut être la tête de cette règle : la tête est la fille nommée comme la mère sans sa dernière lettre (N dans NP), et une fille nommée comme la mère elle-même ne peut pas l’être ; nommez la tête ainsi, comme dans %1.</translation>
    </message>
</context>
<context>
    <name>RuleNotices</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>RuleWarnings</name>
    <message>
        <source>%1 opens a bracket that is not closed: it is read as %2, a daughter that may be left out or repeated. Close the bracket after the one daughter it holds: write %3.</source>
        <translation>%1 ouvre une parenthèse qui n’est pas fermée : il est lu comme %2, une fille qui peut manquer ou se répéter. Fermez la parenthèse après la seule fille qu’elle contient : écrivez %3.</translation>
    </message>
    <message>
        <source>%1 opens a bracket that is not closed: it is read as %2, a daughter that may be left out. Close the bracket after the one daughter it holds: write %3.</source>
        <translation>%1 ouvre une parenthèse qui n’est pas fermée : il est lu comme %2, une fille qui peut manquer. Fermez la parenthèse après la seule fille qu’elle contient : écrivez %3.</translation>
    </message>
    <message>
        <source>%1 closes a bracket that was not opened: it is read as %2, a daughter that must be there and repeats, and with such a daughter this rule never applies. For any number of %3, write %4.</source>
        <translation>%1 ferme une parenthèse qui n’a pas été ouverte : il est lu comme %2, une fille obligatoire qui se répète, et avec une telle fille cette règle ne s’applique jamais. Pour un nombre quelconque de %3, écrivez %4.</translation>
    </message>
    <message>
        <source>%1 closes a bracket that was not opened: it is read as %2, a daughter that must be there. For one that may be left out, write %3.</source>
        <translation>%1 ferme une parenthèse qui n’a pas été ouverte : il est lu comme %2, une fille obligatoire. Pour une fille qui peut manquer, écrivez %3.</translation>
    </message>
    <message>
        <source>%1 is read as a category named %2, mark and all: it accepts only a constituent labelled so. Write %3.</source>
        <translation>%1 est lu comme une catégorie nommée %2, marque comprise : il n’accepte qu’un constituant étiqueté ainsi. Écrivez %3.</translation>
    </message>
    <message>
        <source>%1 is read as features with no category before them, which match no category, so it is always left out. Square brackets hold features, as in N[pl]; for a daughter that may be left out, write %2.</source>
        <translation>%1 est lu comme des traits sans catégorie devant eux, qui ne correspondent à aucune catégorie : il est donc toujours omis. Les crochets contiennent des traits, comme dans N[pl] ; pour une fille qui peut manquer, écrivez %2.</translation>
    </message>
    <message>
        <source>%1 is read as features with no category before them, which match no category, so this rule never applies. Square brackets hold features, as in N[pl]; for a daughter that may be left out, write %2.</source>
        <translation>%1 est lu comme des traits sans catégorie devant eux, qui ne correspondent à aucune catégorie : cette règle ne s’applique donc jamais. Les crochets contiennent des traits, comme dans N[pl] ; pour une fille qui peut manquer, écrivez %2.</translation>
    </message>
    <message>
        <source>%1 holds an empty choice (two bars together, or a bar at one end), which matches nothing. Write %2.</source>
        <translation>%1 contient un choix vide (deux barres côte à côte, ou une barre à une extrémité), qui ne correspond à rien. Écrivez %2.</translation>
    </message>
    <message>
        <source>%1 is a daughter that must be there and repeats, and with such a daughter this rule never applies. Write %2 for any number of %3, none included, or %4 for one or more.</source>
        <translation>%1 est une fille obligatoire qui se répète, et avec une telle fille cette règle ne s’applique jamais. Écrivez %2 pour un nombre quelconque de %3, zéro compris, ou %4 pour au moins un.</translation>
    </message>
    <message>
        <source>The arrow in %1 needs a space on each side: as it stands, %1 is read as a category. Write %2.</source>
        <translation>La flèche de %1 demande une espace de chaque côté : telle quelle, %1 est lu comme une catégorie. Écrivez %2.</translation>
    </message>
    <message>
        <source>The arrow in %1 needs a space on each side: without them this line has no arrow, so it is in error and the lines below it are not read. Write %2.</source>
        <translation>La flèche de %1 demande une espace de chaque côté : sans elles, cette ligne n’a pas de flèche ; elle est donc en erreur et les lignes suivantes ne sont pas lues. Écrivez %2.</translation>
    </message>
    <message>
        <source>The head %1 is looked up as one category named so, bars and all: this rule applies only to a constituent labelled %1, which in practice means never. A rule has one head category: write one rule for each, as in %2.</source>
        <translation>La tête %1 est cherchée comme une seule catégorie portant ce nom, barres comprises : cette règle ne s’applique qu’à un constituant étiqueté %1, c’est-à-dire en pratique jamais. Une règle a une seule catégorie de tête : écrivez une règle pour chacune, comme %2.</translation>
    </message>
    <message>
        <source>The head %1 is looked up as a category named so, marks and all: this rule applies only to a constituent labelled %1, which in practice means never. A head is written without brackets or *, as %2.</source>
        <translation>La tête %1 est cherchée comme une catégorie portant ce nom, marques comprises : cette règle ne s’applique qu’à un constituant étiqueté %1, c’est-à-dire en pratique jamais. Une tête s’écrit sans parenthèses ni *, ainsi : %2.</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>%1 could not be created; changed settings will not be kept.</source>
        <translation>%1 n’a pas pu être créé ; les réglages modifiés ne seront pas gardés.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a colour; the terminal node colour stays %4.</source>
        <translation>%1 ligne %2 : « %3 » n’est pas une couleur ; la couleur des nœuds terminaux reste %4.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a colour; the other node colour stays %4.</source>
        <translation>%1 ligne %2 : « %3 » n’est pas une couleur ; la couleur des autres nœuds reste %4.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a colour; the line colour stays %4.</source>
        <translation>%1 ligne %2 : « %3 » n’est pas une couleur ; la couleur des traits reste %4.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; comes before any &quot;Language=&quot; line and was ignored.</source>
        <translation>%1 ligne %2 : « %3 » vient avant toute ligne « Language= » et a été ignoré.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a window position and size; %4 is used.</source>
        <translation>%1 ligne %2 : « %3 » n’est pas une position et une taille de fenêtre ; %4 est utilisé.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a pair of splitter sizes; %4 is used.</source>
        <translation>%1 ligne %2 : « %3 » n’est pas une paire de tailles de séparateur ; %4 est utilisé.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a removed language and was ignored.</source>
        <translation>%1 ligne %2 : « %3 » n’est pas une langue supprimée et a été ignoré.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a font size; %4 keeps size %5.</source>
        <translation>%1 ligne %2 : « %3 » n’est pas une taille de police ; %4 garde la taille %5.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a clause number; %4 starts at clause %5.</source>
        <translation>%1 ligne %2 : « %3 » n’est pas un numéro de proposition ; %4 commence à la proposition %5.</translation>
    </message>
    <message>
        <source>%1 line %2: Clause number %3 is below 0; %4 starts at the first clause.</source>
        <translation>%1 ligne %2 : le numéro de proposition %3 est inférieur à 0 ; %4 commence à la première proposition.</translation>
    </message>
    <message>
        <source>%1 could not be read in full (%2); defaults are used for the rest. The original will be kept aside before the settings are saved.</source>
        <translation>%1 n’a pas pu être lu en entier (%2) ; les valeurs par défaut servent pour le reste. L’original sera mis de côté avant l’enregistrement des réglages.</translation>
    </message>
    <message>
        <source>%1 names no language; the language English was added.</source>
        <translation>%1 ne nomme aucune langue ; la langue English a été ajoutée.</translation>
    </message>
    <message>
        <source>%1 %2 is the current language instead.</source>
        <translation>%1 %2 est la langue courante à la place.</translation>
    </message>
    <message>
        <source>%1 line %2: %3 The language was left out; its lines stay in the file as they are.</source>
        <translation>%1 ligne %2 : %3 La langue a été laissée de côté ; ses lignes restent telles quelles dans le fichier.</translation>
    </message>
</context>
<context>
    <name>StepsView</name>
    <message>
        <source>head-driven</source>
        <translation>par la tête</translation>
    </message>
    <message>
        <source>forward attachment</source>
        <translation>rattachement vers l’avant</translation>
    </message>
    <message>
        <source>backward attachment</source>
        <translation>rattachement vers l’arrière</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Final Tree</source>
        <translation>Arbre final</translation>
    </message>
    <message>
        <source>Draw the tree the parse ended with</source>
        <translation>Dessiner l&apos;arbre auquel l&apos;analyse a abouti</translation>
    </message>
    <message>
        <source>How the tree was built, one step a row</source>
        <translation>Comment l&apos;arbre a été construit, une étape par ligne</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Joint</translation>
    </message>
    <message>
        <source>Why not</source>
        <translation>Pourquoi pas</translation>
    </message>
    <message>
        <source>Why the clause did not come to one tree</source>
        <translation>Pourquoi la proposition n&apos;a pas abouti à un seul arbre</translation>
    </message>
    <message>
        <source>Click to select line %1 in the rules pane</source>
        <translation>Cliquez pour sélectionner la ligne %1 dans le volet des règles</translation>
    </message>
    <message>
        <source>%1

After this step: %2</source>
        <translation>%1

Après cette étape : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n steps, then %1; the clause is left in %2 constituents.</source>
        <translation>
            <numerusform>%n étape, puis %1 ; la proposition reste en %2 constituants.</numerusform>
            <numerusform>%n étapes, puis %1 ; la proposition reste en %2 constituants.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps, then %1; the clause is left as one constituent.</source>
        <translation>
            <numerusform>%n étape, puis %1 ; la proposition reste un seul constituant.</numerusform>
            <numerusform>%n étapes, puis %1 ; la proposition reste un seul constituant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps; the clause ends in %1 constituents.</source>
        <translation>
            <numerusform>%n étape ; la proposition aboutit à %1 constituants.</numerusform>
            <numerusform>%n étapes ; la proposition aboutit à %1 constituants.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps; the clause comes to one constituent.</source>
        <translation>
            <numerusform>%n étape ; la proposition aboutit à un seul constituant.</numerusform>
            <numerusform>%n étapes ; la proposition aboutit à un seul constituant.</numerusform>
        </translation>
    </message>
    <message>
        <source>When the clause ends in more than one constituent, why the rules left did not combine is told here.</source>
        <translation>Quand la proposition aboutit à plus d’un constituant, on dit ici pourquoi les règles restantes n’ont pas combiné.</translation>
    </message>
    <message>
        <source>The clause is complete, but %1.</source>
        <translation>La proposition est complète, mais %1.</translation>
    </message>
</context>
<context>
    <name>StorageMessages</name>
    <message>
        <source>The clauses could not be saved: %1. %2 was left as it was.</source>
        <translation>Les propositions n’ont pas pu être enregistrées : %1. %2 est resté tel quel.</translation>
    </message>
    <message>
        <source>The rules could not be saved: %1. %2 was left as it was.</source>
        <translation>Les règles n’ont pas pu être enregistrées : %1. %2 est resté tel quel.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1. %2 was left as it was.</source>
        <translation>Les réglages n’ont pas pu être enregistrés : %1. %2 est resté tel quel.</translation>
    </message>
    <message>
        <source>The marks could not be saved: %1. %2 was left as it was.</source>
        <translation>Les marques n’ont pas pu être enregistrées : %1. %2 est resté tel quel.</translation>
    </message>
    <message>
        <source>The glosses could not be saved: %1. %2 was left as it was.</source>
        <translation>Les gloses n’ont pas pu être enregistrées : %1. %2 est resté tel quel.</translation>
    </message>
    <message>
        <source>The expected parses could not be saved: %1. %2 was left as it was.</source>
        <translation>Les analyses attendues n’ont pas pu être enregistrées : %1. %2 est resté tel quel.</translation>
    </message>
    <message>
        <source>The clauses were not read. %1</source>
        <translation>Les propositions n’ont pas été lues. %1</translation>
    </message>
    <message>
        <source>The clauses were not saved. %1</source>
        <translation>Les propositions n’ont pas été enregistrées. %1</translation>
    </message>
    <message>
        <source>The rules were not read. %1</source>
        <translation>Les règles n’ont pas été lues. %1</translation>
    </message>
    <message>
        <source>The rules were not saved. %1</source>
        <translation>Les règles n’ont pas été enregistrées. %1</translation>
    </message>
    <message>
        <source>The expected parses were not read. %1</source>
        <translation>Les analyses attendues n’ont pas été lues. %1</translation>
    </message>
    <message>
        <source>The expected parses were not saved. %1</source>
        <translation>Les analyses attendues n’ont pas été enregistrées. %1</translation>
    </message>
    <message>
        <source>Only part of %1 could be read (%2). The original will be kept aside before it is saved again.</source>
        <translation>Une partie seulement de %1 a pu être lue (%2). L’original sera mis de côté avant d’être enregistré de nouveau.</translation>
    </message>
    <message>
        <source>%1 could not be read in full (%2); the original was kept as %3.</source>
        <translation>%1 n’a pas pu être lu en entier (%2) ; l’original a été gardé sous %3.</translation>
    </message>
    <message>
        <source>%1 could not be read in full (%2) and could not be kept aside: %3. It was not saved over.</source>
        <translation>%1 n’a pas pu être lu en entier (%2) ni être mis de côté : %3. Il n’a pas été écrasé.</translation>
    </message>
    <message>
        <source>%1 could not be read in full (%2) and there is no free name to keep it under; it was not saved over.</source>
        <translation>%1 n’a pas pu être lu en entier (%2) et aucun nom libre ne permet de le garder ; il n’a pas été écrasé.</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a mark; it is kept as it is.</source>
        <translation>%1 ligne %2 : « %3 » n’est pas une marque ; elle est gardée telle quelle.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be saved. What you typed stays in the window and is saved with the next change.</source>
        <translation>Le disque est plein : %1 n’a pas pu être enregistré. Ce que vous avez saisi reste dans la fenêtre et sera enregistré à la prochaine modification.</translation>
    </message>
</context>
<context>
    <name>SuggestRules</name>
    <message>
        <source>Suggest Rules from Expected Parses…</source>
        <translation>Suggérer des règles d’après les analyses attendues…</translation>
    </message>
    <message>
        <source>Suggest Rules from Expected Parses</source>
        <translation>Suggérer des règles d’après les analyses attendues</translation>
    </message>
    <message>
        <source>No clause has an expected parse to suggest rules from.</source>
        <translation>Aucune proposition n’a d’analyse attendue d’où suggérer des règles.</translation>
    </message>
    <message>
        <source>The rules as they would be. OK puts them in the rules pane; Undo there takes them back.</source>
        <translation>Les règles telles qu’elles seraient. OK les met dans le volet des règles ; Annuler les y retire.</translation>
    </message>
    <message>
        <source>The suggested rules are in the rules pane; Undo takes them back.</source>
        <translation>Les règles suggérées sont dans le volet des règles ; Annuler les retire.</translation>
    </message>
</context>
<context>
    <name>TabCloseButton</name>
    <message>
        <source>Remove Language</source>
        <translation>Supprimer la langue</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Fermer %1</translation>
    </message>
</context>
<context>
    <name>TreeImport</name>
    <message>
        <source>the language name &quot;%1&quot; cannot be used: %2</source>
        <translation>le nom de langue « %1 » ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>the folder is open for reading only</source>
        <translation>le dossier est ouvert en lecture seule</translation>
    </message>
    <message>
        <source>nothing was imported: %1</source>
        <translation>rien n’a été importé : %1</translation>
    </message>
    <message>
        <source>the expected parses cannot be read in full</source>
        <translation>les analyses attendues ne peuvent pas être lues en entier</translation>
    </message>
    <message>
        <source>the files could not be written: %1</source>
        <translation>les fichiers n’ont pas pu être écrits : %1</translation>
    </message>
    <message>
        <source>nothing was imported: %1 is a link to a file outside the working folder, which is never written</source>
        <translation>rien n’a été importé : %1 est un lien vers un fichier hors du dossier de travail, qui n’est jamais écrit</translation>
    </message>
    <message>
        <source>nothing was imported: %1 is read-only</source>
        <translation>rien n’a été importé : %1 est en lecture seule</translation>
    </message>
    <message>
        <source>the marks cannot be read in full</source>
        <translation>les marques ne peuvent pas être lues en entier</translation>
    </message>
</context>
<context>
    <name>TreeKeyboardFocus</name>
    <message>
        <source>%1 over %2</source>
        <translation>%1 au-dessus de %2</translation>
    </message>
</context>
<context>
    <name>TreeText</name>
    <message>
        <source>a closing bracket with no opening bracket before it</source>
        <translation>une parenthèse fermante sans parenthèse ouvrante avant elle</translation>
    </message>
    <message>
        <source>text outside the brackets</source>
        <translation>du texte hors des parenthèses</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; stands outside any bracket, without a category</source>
        <translation>le mot « %1 » est hors de toute parenthèse, sans catégorie</translation>
    </message>
    <message>
        <source>the bracket opened here is never closed</source>
        <translation>la parenthèse ouverte ici n’est jamais fermée</translation>
    </message>
    <message>
        <source>brackets nested more than %1 deep</source>
        <translation>des parenthèses imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>text after a phrase&apos;s brackets, where a bracket belongs</source>
        <translation>du texte après les parenthèses d’un constituant, là où une parenthèse est attendue</translation>
    </message>
    <message>
        <source>an empty bracket</source>
        <translation>une parenthèse vide</translation>
    </message>
    <message>
        <source>nothing under %1: a bracket needs a word or a phrase after its label</source>
        <translation>rien sous %1 : une parenthèse demande un mot ou un constituant après son étiquette</translation>
    </message>
    <message>
        <source>an empty word</source>
        <translation>un mot vide</translation>
    </message>
    <message>
        <source>a phrase without a label</source>
        <translation>un constituant sans étiquette</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; begins or ends with a blank</source>
        <translation>le mot « %1 » commence ou finit par un blanc</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; begins or ends with a blank</source>
        <translation>l’étiquette « %1 » commence ou finit par un blanc</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; holds a round bracket, which a clause cannot store (write -LRB- or -RRB- for it)</source>
        <translation>le mot « %1 » contient une parenthèse, qu’une proposition ne peut pas garder (écrivez -LRB- ou -RRB- à sa place)</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; holds a round bracket, which a clause cannot store (write -LRB- or -RRB- for it)</source>
        <translation>l’étiquette « %1 » contient une parenthèse, qu’une proposition ne peut pas garder (écrivez -LRB- ou -RRB- à sa place)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; holds a tab, a line end or another control character</source>
        <translation>le mot « %1 » contient une tabulation, une fin de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; holds a tab, a line end or another control character</source>
        <translation>l’étiquette « %1 » contient une tabulation, une fin de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has no category of its own (%2 holds more than it)</source>
        <translation>le mot « %1 » n’a pas de catégorie à lui (%2 contient plus que lui)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has no category above it</source>
        <translation>le mot « %1 » n’a pas de catégorie au-dessus de lui</translation>
    </message>
    <message>
        <source>no word is left in this tree once its empty elements are dropped</source>
        <translation>il ne reste aucun mot dans cet arbre une fois ses éléments vides retirés</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>no tree: the text holds no bracket</source>
        <translation>aucun arbre : le texte ne contient aucune parenthèse</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; holds a blank, which would split it in two</source>
        <translation>le mot « %1 » contient un blanc, qui le couperait en deux</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot; holds a blank, which would split it in two</source>
        <translation>l&apos;étiquette « %1 » contient un blanc, qui la couperait en deux</translation>
    </message>
</context>
<context>
    <name>TreeView</name>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit the Pane / Full Size</source>
        <translation>Ajuster au volet / Taille réelle</translation>
    </message>
</context>
<context>
    <name>Ui_MainWindow</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>PSRs</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quorvane is a tool to build grammar trees from a sentence and a set of PSRs.</source>
        <translation>Quorvane est un outil qui construit des arbres syntaxiques à partir d’une phrase et d’un ensemble de règles de structure syntagmatique.</translation>
    </message>
    <message>
        <source>Words and categories are separated by a Tab, not by spaces: &quot;%1&quot; is read as one.</source>
        <translation>Les mots et les catégories sont séparés par une tabulation, pas par des espaces : « %1 » est lu comme un seul.</translation>
    </message>
    <message>
        <source>A clause cannot hold brackets: &quot;%1&quot; and the rest of this change were not saved.</source>
        <translation>Une proposition ne peut pas contenir de parenthèses : « %1 » et le reste de cette modification n’ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>A clause has four lines: words, categories, glosses and a translation: this change was not saved.</source>
        <translation>Une proposition a quatre lignes : mots, catégories, gloses et traduction : cette modification n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>A clause has four lines: words, categories, glosses and a translation: no fifth line was started.</source>
        <translation>Une proposition a quatre lignes : mots, catégories, gloses et traduction : aucune cinquième ligne n’a été commencée.</translation>
    </message>
    <message>
        <source>A clause has four lines: words, categories, glosses and a translation: &quot;%1…&quot; was not pasted.</source>
        <translation>Une proposition a quatre lignes : mots, catégories, gloses et traduction : « %1… » n’a pas été collé.</translation>
    </message>
    <message>
        <source>A clause cannot hold brackets: &quot;%1&quot; was not pasted.</source>
        <translation>Une proposition ne peut pas contenir de parenthèses : « %1 » n’a pas été collé.</translation>
    </message>
    <message>
        <source>A clause cannot hold brackets: &quot;%1&quot; was not added to &quot;%2&quot;.</source>
        <translation>Une proposition ne peut pas contenir de parenthèses : « %1 » n’a pas été ajouté à « %2 ».</translation>
    </message>
    <message>
        <source>Clause %1 was brought back.</source>
        <translation>La proposition %1 a été rétablie.</translation>
    </message>
    <message>
        <source>Clause %1 was removed again.</source>
        <translation>La proposition %1 a été de nouveau supprimée.</translation>
    </message>
    <message>
        <source>Remove Clause</source>
        <translation>Supprimer la proposition</translation>
    </message>
    <message>
        <source>Do you want to remove this clause?</source>
        <translation>Voulez-vous supprimer cette proposition ?</translation>
    </message>
    <message>
        <source>Diagram copied as an image</source>
        <translation>Arbre copié comme image</translation>
    </message>
    <message>
        <source>The tree could not be copied as RTF: %1</source>
        <translation>L&apos;arbre n&apos;a pas pu être copié en RTF : %1</translation>
    </message>
    <message>
        <source>Diagram copied as an RTF drawing</source>
        <translation>Arbre copié comme dessin RTF</translation>
    </message>
    <message>
        <source>Export Diagram…</source>
        <translation>Exporter l&apos;arbre…</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written.</source>
        <translation>Exportation annulée : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Diagram exported to %1</source>
        <translation>Arbre exporté dans %1</translation>
    </message>
    <message>
        <source>The diagram could not be exported: %1</source>
        <translation>L&apos;arbre n&apos;a pas pu être exporté : %1</translation>
    </message>
    <message>
        <source>The diagrams could not be exported: cannot make the folder %1</source>
        <translation>Les arbres n&apos;ont pas pu être exportés : impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Exporting the diagrams of %1…</source>
        <translation>Exportation des arbres de %1…</translation>
    </message>
    <message numerus="yes">
        <source>Export cancelled: %n diagrams written to %1</source>
        <translation>
            <numerusform>Exportation annulée : %n arbre écrit dans %1</numerusform>
            <numerusform>Exportation annulée : %n arbres écrits dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n diagrams to %1</source>
        <translation>
            <numerusform>%n arbre exporté dans %1</numerusform>
            <numerusform>%n arbres exportés dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>; not exported: %1</source>
        <translation> ; non exportés : %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>Copy RTF fitted to %1 cm</source>
        <translation>Copier en RTF ajusté à %1 cm</translation>
    </message>
    <message>
        <source>Copy RTF</source>
        <translation>Copier en RTF</translation>
    </message>
    <message>
        <source>Diagram copied as an RTF drawing %1 cm wide</source>
        <translation>Arbre copié comme dessin RTF de %1 cm de large</translation>
    </message>
    <message>
        <source>Language changed to %1</source>
        <translation>Langue changée pour %1</translation>
    </message>
    <message>
        <source>New Language</source>
        <translation>Nouvelle langue</translation>
    </message>
    <message>
        <source>Enter language name</source>
        <translation>Saisissez le nom de la langue</translation>
    </message>
    <message>
        <source>Language %1 is already defined. Choose a unique name.</source>
        <translation>La langue %1 existe déjà. Choisissez un nom unique.</translation>
    </message>
    <message>
        <source>Language name %1 cannot be used: %2</source>
        <translation>Le nom de langue %1 ne peut pas être utilisé : %2</translation>
    </message>
    <message numerus="yes">
        <source>The files of %1 were found and loaded: %n clauses.</source>
        <translation>
            <numerusform>Les fichiers de %1 ont été trouvés et chargés : %n proposition.</numerusform>
            <numerusform>Les fichiers de %1 ont été trouvés et chargés : %n propositions.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Language</source>
        <translation>Supprimer la langue</translation>
    </message>
    <message>
        <source>Do you want to remove language %1</source>
        <translation>Voulez-vous supprimer la langue %1</translation>
    </message>
    <message>
        <source>No language left. Choose the &quot;+&quot; tab to add one.</source>
        <translation>Plus aucune langue. Choisissez l&apos;onglet « + » pour en ajouter une.</translation>
    </message>
    <message>
        <source>RTL</source>
        <translation>DàG</translation>
    </message>
    <message>
        <source>Terminal Nodes</source>
        <translation>Nœuds terminaux</translation>
    </message>
    <message>
        <source>Other Nodes</source>
        <translation>Autres nœuds</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Previous clause</source>
        <translation>Proposition précédente</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Next clause</source>
        <translation>Proposition suivante</translation>
    </message>
    <message>
        <source>Add a new clause</source>
        <translation>Ajouter une proposition</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove the current clause</source>
        <translation>Supprimer la proposition courante</translation>
    </message>
    <message>
        <source>Copy the tree diagram</source>
        <translation>Copier l&apos;arbre</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Copy the tree diagram as RTF object</source>
        <translation>Copier l&apos;arbre comme objet RTF</translation>
    </message>
    <message>
        <source>Clause %1 of %2</source>
        <translation>Proposition %1 sur %2</translation>
    </message>
</context>
<context>
    <name>WhyNot</name>
    <message>
        <source>Line %1, %2,</source>
        <translation>Ligne %1, %2,</translation>
    </message>
    <message>
        <source>%1 (constituent %2)</source>
        <translation>%1 (constituant %2)</translation>
    </message>
    <message>
        <source> (%1 adds a feature and so takes only a label without features, and %2 has some)</source>
        <translation> (%1 ajoute un trait et ne prend donc qu’une étiquette sans traits, et %2 en a)</translation>
    </message>
    <message>
        <source> (the category fits, but %1 asks for other features than %2 has)</source>
        <translation> (la catégorie convient, mais %1 demande d’autres traits que ceux de %2)</translation>
    </message>
    <message>
        <source>a daughter it needs is missing.</source>
        <translation>il manque une fille dont elle a besoin.</translation>
    </message>
    <message>
        <source>before %1 it needs %2, but nothing stands before it.</source>
        <translation>avant %1 elle demande %2, mais rien ne le précède.</translation>
    </message>
    <message>
        <source>after %1 it needs %2, but nothing stands after it.</source>
        <translation>après %1 elle demande %2, mais rien ne le suit.</translation>
    </message>
    <message>
        <source>before %1 it needs %2, but finds %3 there%4.</source>
        <translation>avant %1 elle demande %2, mais y trouve %3%4.</translation>
    </message>
    <message>
        <source>after %1 it needs %2, but finds %3 there%4.</source>
        <translation>après %1 elle demande %2, mais y trouve %3%4.</translation>
    </message>
    <message>
        <source>was not tried at %1: a conjunction rule is chosen by the constituent before C, and nothing stands before it.</source>
        <translation>n’a pas été essayée en %1 : une règle de conjonction est choisie par le constituant qui précède C, et rien ne le précède.</translation>
    </message>
    <message>
        <source>was not tried at %1: the rule of line %2 comes first with the mother %3, the constituent before C.</source>
        <translation>n’a pas été essayée en %1 : la règle de la ligne %2 passe avant, avec la mère %3, le constituant qui précède C.</translation>
    </message>
    <message>
        <source>was not tried at %1: a conjunction rule is chosen by the constituent before C, and that is %2, not %3.</source>
        <translation>n’a pas été essayée en %1 : une règle de conjonction est choisie par le constituant qui précède C, et c’est %2, non %3.</translation>
    </message>
    <message>
        <source>was not tried at %1: rules are looked up by the whole label, and %2 is not %3.</source>
        <translation>n’a pas été essayée en %1 : les règles sont cherchées par l’étiquette entière, et %2 n’est pas %3.</translation>
    </message>
    <message>
        <source>did not combine at %1: %2</source>
        <translation>n’a pas combiné en %1 : %2</translation>
    </message>
    <message>
        <source>did not combine at %1: the parse stopped at its limit of %2 steps.</source>
        <translation>n’a pas combiné en %1 : l’analyse s’est arrêtée à sa limite de %2 étapes.</translation>
    </message>
    <message>
        <source>did not combine at %1: the parse stopped when a phrase would have gone beyond %2 levels.</source>
        <translation>n’a pas combiné en %1 : l’analyse s’est arrêtée quand un syntagme aurait dépassé %2 niveaux.</translation>
    </message>
    <message>
        <source>was not tried at %1: the head-driven pass stops at a C that begins the clause, so it never came to %2.</source>
        <translation>n’a pas été essayée en %1 : le passage guidé par les têtes s’arrête à un C qui commence la proposition, il n’est donc jamais arrivé à %2.</translation>
    </message>
    <message>
        <source>its open daughter %1 is required and does not accept it%2</source>
        <translation>sa fille ouverte %1 est obligatoire et ne l’accepte pas%2</translation>
    </message>
    <message>
        <source>none of its open daughters, %1, accepts it</source>
        <translation>aucune de ses filles ouvertes, %1, ne l’accepte</translation>
    </message>
    <message>
        <source> did not take %1 into %2: %1 stands after it, and %3.</source>
        <translation> n’a pas pris %1 dans %2 : %1 le suit, et %3.</translation>
    </message>
    <message>
        <source> did not take %1 into %2: %1 stands before it, and %3.</source>
        <translation> n’a pas pris %1 dans %2 : %1 le précède, et %3.</translation>
    </message>
    <message>
        <source>No rule has its head among the final constituents.</source>
        <translation>Aucune règle n’a sa tête parmi les constituants finaux.</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>One tab per language; the last tab adds a language</source>
        <translation>Un onglet par langue ; le dernier onglet ajoute une langue</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>The language&apos;s phrase-structure rules, one per line</source>
        <translation>Les règles de structure syntagmatique de la langue, une par ligne</translation>
    </message>
    <message>
        <source>The words on the first line, their categories on the second, glosses on the third and a translation on the fourth</source>
        <translation>Les mots sur la première ligne, leurs catégories sur la deuxième, les gloses sur la troisième et une traduction sur la quatrième</translation>
    </message>
    <message>
        <source>Bracketed result</source>
        <translation>Résultat parenthésé</translation>
    </message>
    <message>
        <source>The clause&apos;s parse in brackets</source>
        <translation>L&apos;analyse de la proposition entre parenthèses</translation>
    </message>
    <message>
        <source>Tree diagram</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>The clause&apos;s parse drawn as a tree</source>
        <translation>L&apos;analyse de la proposition dessinée en arbre</translation>
    </message>
    <message>
        <source>Sets the colour of the %1: now %2</source>
        <translation>Règle la couleur des %1 : actuellement %2</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Fermer %1</translation>
    </message>
    <message>
        <source>Clause %1 of %2</source>
        <translation>Proposition %1 sur %2</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
</context>
<context>
    <name>WindowKeyboard</name>
    <message>
        <source>Copy Tree Diagram</source>
        <translation>Copier l&apos;arbre</translation>
    </message>
    <message>
        <source>Copy Tree Diagram as RTF</source>
        <translation>Copier l&apos;arbre en RTF</translation>
    </message>
    <message>
        <source>Clauses</source>
        <translation>Propositions</translation>
    </message>
    <message>
        <source>Previous Clause</source>
        <translation>Proposition précédente</translation>
    </message>
    <message>
        <source>Next Clause</source>
        <translation>Proposition suivante</translation>
    </message>
    <message>
        <source>Add Clause</source>
        <translation>Ajouter une proposition</translation>
    </message>
    <message>
        <source>Remove Clause…</source>
        <translation>Supprimer la proposition…</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Font…</source>
        <translation>Police…</translation>
    </message>
    <message>
        <source>Font Size…</source>
        <translation>Taille de police…</translation>
    </message>
    <message>
        <source>Right to Left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>Terminal Nodes Colour…</source>
        <translation>Couleur des nœuds terminaux…</translation>
    </message>
    <message>
        <source>Other Nodes Colour…</source>
        <translation>Couleur des autres nœuds…</translation>
    </message>
    <message>
        <source>Lines Colour…</source>
        <translation>Couleur des traits…</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>process %1 (%2) on %3</source>
        <translation>le processus %1 (%2) sur %3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>this computer</source>
        <translation>cet ordinateur</translation>
    </message>
    <message>
        <source>another process</source>
        <translation>un autre processus</translation>
    </message>
</context>
</TS>
