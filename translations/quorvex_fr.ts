<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>All of us are born with intuitive powers and psychic abilities but may not be aware of it to be able to exercise this ability. That is exactly what Quorvex software aims to do. It is an interesting &amp; intuitive psychic test software that aims to help people improve their psychic abilities. Using this software will help a person unleash his hidden powers and know their inner self better and help people. Quorvex is free software under the MIT licence, © 2026 the Quorvex developers.</source>
        <extracomment>Wrapped in 391 x 97 px: 7 lines of about 65 characters. The &amp; shows as written.</extracomment>
        <translation>Nous naissons tous avec des pouvoirs intuitifs et des dons de voyance, sans toujours le savoir ni pouvoir les exercer. Quorvex vise justement à vous permettre de les exercer&#xa0;: ce test de voyance intéressant et intuitif veut aider chacun à développer ses dons. L’utiliser vous aidera à libérer vos pouvoirs cachés, à mieux connaître votre moi intérieur et à aider les autres. Quorvex est un logiciel libre sous licence MIT, © 2026 les développeurs de Quorvex.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button, 84 x 23 px: one line of about 12 characters.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link, one line sized to its text in a 404 px window; %1 is the site&apos;s address.</extracomment>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Application is already running</source>
        <translation>L’application est déjà en cours d’exécution.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Vaticor Now</source>
        <extracomment>A link, wrapped in 575 x 39 px: 2 lines of about 80 characters.</extracomment>
        <translation>Le forum de discussion mystique en ligne le plus populaire. La meilleure ressource pour tout ce qui est mystique. Visitez Vaticor dès maintenant</translation>
    </message>
</context>
<context>
    <name>BrandingLabels</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>A link, wrapped in 383 x 41 px: 3 lines of about 63 characters. &amp;&amp; shows one &amp;.</extracomment>
        <translation>Mettez ce logiciel aux couleurs de votre site (nom et lien) pour fidéliser et attirer des visiteurs. Détails dans «&#xa0;Aide&#xa0;». Cliquez ici pour en savoir plus sur le co-marquage.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>A link with the next text after it, wrapped in 383 x 41 px: 3 lines of about 63 characters for both.</extracomment>
        <translation>Travaillez chez vous&#xa0;: créez votre entreprise sur Internet et gagnez de l’argent en ligne. Obtenez ce logiciel aux couleurs de votre site.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <extracomment>Follows the offer in the same box, from a space.</extracomment>
        <translation> En savoir plus.</translation>
    </message>
</context>
<context>
    <name>CardTest</name>
    <message>
        <source>Pick The Right Color Card</source>
        <extracomment>A test&apos;s name: on a 241 x 81 px button (2 lines of about 22 characters) and in sentences.</extracomment>
        <translation>Rouge ou noir</translation>
    </message>
    <message>
        <source>Pick The Right Card</source>
        <extracomment>A test&apos;s name: on a 241 x 81 px button (2 lines of about 22 characters) and in sentences.</extracomment>
        <translation>La bonne carte</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, read out by screen readers: %1 its rank (&quot;Queen&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Chance</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>fewer than 1 in %1 times</source>
        <translation>moins d’une fois sur %1</translation>
    </message>
    <message>
        <source>%1 of the time</source>
        <translation>dans %1 des cas</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 right in %3. Chance alone gives %4 on average</source>
        <translation>
            <numerusform>%1&#xa0;: réussi %2 fois sur %3 essai. Le hasard seul réussit %4 fois en moyenne</numerusform>
            <numerusform>%1&#xa0;: réussi %2 fois sur %3 essais. Le hasard seul réussit %4 fois en moyenne</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2 or more happens by luck %3.</source>
        <extracomment>%1 the count against chance, %2 right guesses, %3 how often (&quot;12.5 % of the time&quot;).</extracomment>
        <translation>%1&#x202f;; réussir %2 fois ou plus arrive par hasard %3.</translation>
    </message>
    <message>
        <source>%1; %2 or fewer happens by luck %3.</source>
        <extracomment>%1 the count against chance, %2 right guesses, fewer than chance gives on average, %3 how often (&quot;12.5 % of the time&quot;).</extracomment>
        <translation>%1&#x202f;; réussir %2 fois ou moins arrive par hasard %3.</translation>
    </message>
</context>
<context>
    <name>ColorCardPanel</name>
    <message>
        <source>Close your eyes, think deeply and then click on any card of your choice.</source>
        <extracomment>Wrapped in 371 x 32 px: 2 lines of about 53 characters.</extracomment>
        <translation>Fermez les yeux, concentrez-vous, puis cliquez sur la carte de votre choix.</translation>
    </message>
    <message>
        <source>Black card</source>
        <extracomment>Read out by screen readers: a card face to pick.</extracomment>
        <translation>Carte noire</translation>
    </message>
    <message>
        <source>Red card</source>
        <extracomment>Read out by screen readers: a card face to pick.</extracomment>
        <translation>Carte rouge</translation>
    </message>
</context>
<context>
    <name>ExitPromoWindow</name>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Sibylware. From a single software, we have now grown to become the world’s largest resource of sibylware. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.</source>
        <extracomment>First of two paragraphs sharing 233 x 257 px: 18 lines of about 38 characters for both.</extracomment>
        <translation>Si vous avez aimé ce logiciel, nos autres logiciels Sibylware vous intéresseront sûrement. Partis d’un seul logiciel, nous sommes devenus la plus grande source de Sibylware au monde. Astrologie, voyance, tarot, numérologie ou occultisme&#xa0;: nous avons des programmes dans tous les domaines, pour un large choix selon vos centres d’intérêt.</translation>
    </message>
    <message>
        <source>All the programs in the Sibylware suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <extracomment>Second of two paragraphs sharing 233 x 257 px: 18 lines of about 38 characters for both.</extracomment>
        <translation>Tous les programmes de la suite Sibylware sont simples et faciles à utiliser. Amusants, ils sont aussi très instructifs. Essayez-les dès aujourd’hui et partagez votre expérience avec vos amis et votre famille. </translation>
    </message>
    <message>
        <source>Sibylware, such as this can be created and maintained only with your support. The best way to support Vaticor is to visit Vaticor regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Un logiciel Sibylware comme celui-ci ne peut être créé et maintenu qu’avec votre soutien. Le meilleur moyen de soutenir Vaticor&#xa0;: le visiter régulièrement et participer aux discussions et autres activités du forum.</translation>
    </message>
    <message>
        <source>Visit Vaticor regularly. Support Vaticor by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Vaticor</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Visitez Vaticor régulièrement. Soutenez Vaticor en participant aux discussions et autres activités. Sans vos visites régulières sur Vaticor, ces logiciels ne peuvent être ni suivis ni maintenus.</translation>
    </message>
    <message>
        <source>Vaticor is a FREE online discussion forum for all things mystic. To help Vaticor develop and maintain this software visit Vaticor regularly.</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Vaticor est un forum de discussion GRATUIT consacré à tout ce qui est mystique. Pour aider Vaticor à développer et maintenir ce logiciel, visitez Vaticor régulièrement.</translation>
    </message>
    <message>
        <source>Vaticor needs your help. All you need to do is visit Vaticor regularly and take part in the various discussions and activites to help us maintain and develop more Sibylware.</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Vaticor a besoin de votre aide. Il vous suffit de visiter Vaticor régulièrement et de participer aux discussions et activités pour nous aider à maintenir et développer d’autres logiciels Sibylware.</translation>
    </message>
    <message>
        <source>Download Sibylware</source>
        <extracomment>A panel&apos;s caption, 249 px wide: one line of about 30 characters.</extracomment>
        <translation>Télécharger Sibylware</translation>
    </message>
    <message>
        <source>Click Here To Visit Sibylware</source>
        <extracomment>A link, one line sized to its text in a 249 px panel: about 27 characters.</extracomment>
        <translation>Visitez le site Sibylware</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button, 83 x 25 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Click Here To Visit Vaticor Now</source>
        <extracomment>A check box&apos;s text in large type, 479 px with the box: one line of about 40 characters.</extracomment>
        <translation>Cliquez ici pour visiter Vaticor</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>GuessRecord</name>
    <message>
        <source>the record cannot be opened</source>
        <translation>l’historique ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>Your record of guesses was written by a newer version of Quorvex. It is shown as it is, but the guesses of this run are not added to it.</source>
        <translation>Votre historique d’essais a été écrit par une version plus récente de Quorvex. Il est affiché tel quel, mais les essais de cette session n’y sont pas ajoutés.</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>%1 beside it is read-only</source>
        <translation>le fichier voisin %1 est en lecture seule</translation>
    </message>
    <message>
        <source>its folder takes no new files</source>
        <translation>son dossier n’accepte pas de nouveaux fichiers</translation>
    </message>
    <message>
        <source>Your record of guesses, %1, cannot be written: %2. It is shown as it is, but the guesses of this run are not added to it. Once it can be written again, the record goes on at the next start.</source>
        <translation>Impossible d’écrire dans votre historique d’essais (%1)&#xa0;: %2. Il est affiché tel quel, mais les essais de cette session n’y sont pas ajoutés. Dès qu’il sera de nouveau accessible en écriture, l’historique reprendra au prochain démarrage.</translation>
    </message>
    <message>
        <source>the record cannot be written</source>
        <translation>impossible d’écrire dans l’historique</translation>
    </message>
    <message>
        <source>%1 cannot be moved aside</source>
        <translation>%1 ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>Your record of guesses could not be read. It was put aside as %1, and a new record starts.</source>
        <translation>Votre historique d’essais n’a pas pu être lu. Il a été mis de côté sous le nom %1, et un nouvel historique commence.</translation>
    </message>
    <message>
        <source>Your record of guesses cannot be kept (%1). The game goes on without it.</source>
        <translation>Votre historique d’essais ne peut pas être conservé (%1). Le jeu continue sans lui.</translation>
    </message>
</context>
<context>
    <name>HoverCaption</name>
    <message>
        <source>Click To Play Pick The Right Card</source>
        <extracomment>One line sized to its text, from 264 px: at most 305 px (about 40 characters), so that the score view covers it. Names the eight-card test.</extracomment>
        <translation>Cliquez pour jouer à «&#xa0;La bonne carte&#xa0;»</translation>
    </message>
</context>
<context>
    <name>LuckChart</name>
    <message>
        <source>Your guesses against luck</source>
        <translation>Vos essais face au hasard</translation>
    </message>
    <message>
        <source>Guesses</source>
        <extracomment>The chart&apos;s axis title across, under the figures: one line.</extracomment>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Right answers above chance</source>
        <extracomment>The chart&apos;s axis title up, turned beside a 208 px high panel: about 30 characters.</extracomment>
        <translation>Écart au hasard (bonnes réponses)</translation>
    </message>
</context>
<context>
    <name>LuckEvidence</name>
    <message>
        <source>%1: no guesses yet.</source>
        <translation>%1&#xa0;: aucun essai pour l’instant.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 the count against chance, %2 the verdict; a sentence wrapped in 576 x 64 px: 5 lines of about 96 characters for the whole.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>no evidence against luck.</source>
        <extracomment>Ends the verdict after a colon.</extracomment>
        <translation>aucun indice contre le hasard.</translation>
    </message>
    <message>
        <source>luck alone builds evidence this strong in no more than 1 in %1 records, however long they are played.</source>
        <extracomment>%1 how rare (&quot;322&quot;, &quot;10¹⁸&quot;); ends the verdict after a colon.</extracomment>
        <translation>le hasard seul produit des indices de cette force dans au plus 1 historique sur %1, quelle que soit la durée de jeu.</translation>
    </message>
    <message>
        <source>Within what luck alone gives: %1</source>
        <extracomment>Starts the verdict, after the count; %1 how strong its evidence is.</extracomment>
        <translation>Dans les limites du hasard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Went above what luck alone gives at guess %1: %2</source>
        <translation>Le résultat a dépassé les limites du hasard à l’essai %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Went below what luck alone gives at guess %1: %2</source>
        <translation>Le résultat est passé sous les limites du hasard à l’essai %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It is back within what luck alone gives now.</source>
        <translation>Le résultat est de nouveau dans les limites du hasard.</translation>
    </message>
    <message>
        <source>It is above what luck alone gives now.</source>
        <translation>Le résultat est maintenant au-dessus des limites du hasard.</translation>
    </message>
    <message>
        <source>It is below what luck alone gives now.</source>
        <translation>Le résultat est maintenant en dessous des limites du hasard.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 where the record went and how strongly, %2 where it stands now.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Above what luck alone gives, first at guess %1: %2</source>
        <translation>Au-dessus des limites du hasard, franchies pour la première fois à l’essai %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Below what luck alone gives, first at guess %1: %2</source>
        <translation>En dessous des limites du hasard, franchies pour la première fois à l’essai %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the evidence above chance was strongest at guess %1, as strong as luck alone builds in no more than 1 in %2 records, however long they are played.</source>
        <extracomment>%1 the guess where the evidence above chance was strongest since the crossing, marked on the chart by a dot; %2 how rare (&quot;322&quot;, &quot;10¹⁸&quot;); ends the verdict after a colon.</extracomment>
        <translation>les indices d’un résultat supérieur au hasard ont été les plus forts à l’essai %1&#x202f;; le hasard seul en produit d’aussi forts dans au plus 1 historique sur %2, quelle que soit la durée de jeu.</translation>
    </message>
    <message>
        <source>the evidence below chance was strongest at guess %1, as strong as luck alone builds in no more than 1 in %2 records, however long they are played.</source>
        <extracomment>%1 the guess where the evidence below chance was strongest since the crossing, marked on the chart by a dot; %2 how rare (&quot;322&quot;, &quot;10¹⁸&quot;); ends the verdict after a colon.</extracomment>
        <translation>les indices d’un résultat inférieur au hasard ont été les plus forts à l’essai %1&#x202f;; le hasard seul en produit d’aussi forts dans au plus 1 historique sur %2, quelle que soit la durée de jeu.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Score</source>
        <extracomment>The button that opens the score view (the player&apos;s counts), 545 px wide: one line.</extracomment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The score view&apos;s button while the view is open, 545 px wide: one line.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Click On One option and get started! </source>
        <extracomment>One line sized to its text, from 176 px into a 593 px panel: at most about 39 characters.</extracomment>
        <translation>Choisissez un test et lancez-vous&#x202f;! </translation>
    </message>
    <message>
        <source>Welcome to Quorvex. Psychic abilities exists within all of us. But some people are more accustomed and tuned with these inborn abilities as compared to others. Quorvex Software is such a tool that helps you test your inborn psychic skills. It is a completely free psychic test program.</source>
        <extracomment>Wrapped in 553 x 57 px: 4 lines of about 92 characters.</extracomment>
        <translation>Bienvenue dans Quorvex. Les dons de voyance existent en chacun de nous, mais certaines personnes sont plus habituées à ces dons innés, et plus à leur écoute, que d’autres. Quorvex est un outil qui vous aide à tester vos dons de voyance innés. C’est un programme de test de voyance entièrement gratuit.</translation>
    </message>
    <message>
        <source>Wel Come To Quorvex. This Will help You to Improve Your Psychic Abilities</source>
        <extracomment>The moving welcome line, wrapped in 269 x 45 px: 2 lines of about 44 characters.</extracomment>
        <translation>Bienvenue dans Quorvex, qui vous aidera à développer vos dons de voyance</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu: opens the forum site&apos;s home page.</extracomment>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu title of its own, beside Help.</extracomment>
        <translation>Gagner de l’argent en &amp;ligne</translation>
    </message>
    <message>
        <source>Your &amp;Record...</source>
        <translation>Votre &amp;historique…</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Your Record - %1</source>
        <translation>Votre historique – %1</translation>
    </message>
    <message>
        <source>Your guesses over every run</source>
        <translation>Vos essais de toutes les sessions</translation>
    </message>
    <message>
        <source>&amp;Clear Record</source>
        <extracomment>Button, 120 x 31 px: one line of about 18 characters. Clears the whole record.</extracomment>
        <translation>&amp;Vider l’historique</translation>
    </message>
    <message>
        <source>&amp;Save As CSV...</source>
        <extracomment>Button, 120 x 31 px: one line of about 18 characters.</extracomment>
        <translation>&amp;Exporter (CSV)…</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters. Closes this window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save Your Record</source>
        <translation>Enregistrer votre historique</translation>
    </message>
    <message>
        <source>Your record could not be saved as %1: %2.</source>
        <translation>Votre historique n’a pas pu être enregistré sous %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: no guesses to show, as your record cannot be kept.</source>
        <translation>%1&#xa0;: aucun essai à afficher, car votre historique ne peut pas être conservé.</translation>
    </message>
    <message>
        <source>Your record is not kept.</source>
        <translation>Votre historique n’est pas conservé.</translation>
    </message>
    <message>
        <source>No guesses yet.</source>
        <translation>Aucun essai pour l’instant.</translation>
    </message>
    <message>
        <source>Your record can be read but not written, so it cannot be cleared.</source>
        <translation>Votre historique est en lecture seule&#xa0;: il ne peut donc pas être vidé.</translation>
    </message>
    <message>
        <source>Your record is not kept, so there is nothing to clear.</source>
        <translation>Votre historique n’est pas conservé&#xa0;: il n’y a rien à vider.</translation>
    </message>
    <message>
        <source>Your record is not kept, so there is nothing to save.</source>
        <translation>Votre historique n’est pas conservé&#xa0;: il n’y a rien à exporter.</translation>
    </message>
    <message>
        <source>The dashed lines are each test&apos;s luck lines: luck alone crosses each one in no more than 1 in 40 records, however long they are played. A line starts at the first guess that could reach it; a ring marks a crossing, a dot where the evidence was strongest.</source>
        <extracomment>Wrapped in 576 x 44 px: 3 lines of about 96 characters.</extracomment>
        <translation>Les pointillés marquent les limites du hasard de chaque test&#xa0;: le hasard seul franchit chacune d’elles dans au plus 1 historique sur 40, quelle que soit la durée de jeu. Chaque limite part du premier essai qui peut l’atteindre&#x202f;; un cercle marque un franchissement, un point l’essai aux indices les plus forts.</translation>
    </message>
    <message>
        <source>Your guesses over earlier runs, without this run&apos;s</source>
        <translation>Vos essais des sessions précédentes, sans ceux de cette session</translation>
    </message>
    <message>
        <source>Clear your whole record of guesses, of every run? A fresh record then starts its verdict against luck anew. This cannot be undone.</source>
        <translation>Voulez-vous vraiment vider tout votre historique d’essais, de toutes les sessions&#x202f;? Le verdict face au hasard repartira alors de zéro, avec un nouvel historique. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>quorvex-record.csv</source>
        <extracomment>The file name the save dialog offers: no characters a file name cannot hold, and &quot;.csv&quot; at its end.</extracomment>
        <translation>quorvex-historique.csv</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <extracomment>Shown in a 225 x 19 px entry box until the player types: about 35 characters.</extracomment>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre adresse électronique</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse électronique de votre ami</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir des adresses électroniques différentes.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse électronique valide.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami.</translation>
    </message>
</context>
<context>
    <name>ReferralPanel</name>
    <message>
        <source>Refer A Friend</source>
        <extracomment>A panel&apos;s caption, 471 px wide: one line.</extracomment>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>Button, 225 x 19 px: one line of about 35 characters.</extracomment>
        <translation>&amp;Recommander maintenant</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse électronique ne doit pas contenir d’espaces.</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>TRY AGAIN</source>
        <extracomment>Button, 169 x 33 px: one line of about 22 characters.</extracomment>
        <translation>NOUVEL ESSAI</translation>
    </message>
    <message>
        <source>Drawn: %1.</source>
        <extracomment>Read out as the verdict opens; %1 names the card drawn.</extracomment>
        <translation>Carte tirée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>RightCardPanel</name>
    <message>
        <source>, card %1 of %2</source>
        <extracomment>Read out after a card&apos;s name: its place %1 among the %2 cards.</extracomment>
        <translation>, carte %1 sur %2</translation>
    </message>
    <message>
        <source>The Chosen Card is one of the Eight Cards displayed below. Concentrate And Pick The Chosen Card.</source>
        <extracomment>Wrapped in 317 x 48 px: 3 lines of about 45 characters.</extracomment>
        <translation>La carte qui sera tirée est l’une des huit cartes ci-dessous. Concentrez-vous et choisissez-la.</translation>
    </message>
    <message>
        <source>Click on Refresh to Change the Displayed Cards.</source>
        <extracomment>One line of 317 px: about 50 characters. Names the Refresh button.</extracomment>
        <translation>Changez de cartes avec «&#xa0;Redistribuer&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button, 124 x 31 px: one line of about 18 characters. Deals eight new cards.</extracomment>
        <translation>R&amp;edistribuer</translation>
    </message>
    <message>
        <source>New cards: %1.</source>
        <translation>Nouvelles cartes&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>RoundSequence</name>
    <message>
        <source>This is the Right Answer! Now take a deep breath, relax your mind and aim to predict the right answer again.</source>
        <extracomment>The verdict, wrapped in 297 x 57 px: 3 lines of about 42 characters.</extracomment>
        <translation>C’est la bonne réponse&#x202f;! Respirez profondément, détendez-vous et tâchez de deviner juste à nouveau.</translation>
    </message>
    <message>
        <source>Incorrect: Don&apos;t lose hope! Relax, take a deep breath, keep a calm mind and guess again.</source>
        <extracomment>The verdict, wrapped in 297 x 57 px: 3 lines of about 42 characters.</extracomment>
        <translation>Mauvaise réponse&#xa0;: gardez espoir&#x202f;! Détendez-vous, respirez profondément, restez calme et devinez à nouveau.</translation>
    </message>
</context>
<context>
    <name>ScoreBoard</name>
    <message numerus="yes">
        <source>%1 :-  %2 Correct Out Of %3 Attempts</source>
        <translation>
            <numerusform>%1&#xa0;: réussi %2 fois sur %3 essai</numerusform>
            <numerusform>%1&#xa0;: réussi %2 fois sur %3 essais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestPanel</name>
    <message>
        <source>Crystal ball</source>
        <translation>Boule de cristal</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Please Wait ...</source>
        <extracomment>One line of 345 px in large type: about 20 characters.</extracomment>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <source>Quorvex is generating the Result for You..</source>
        <extracomment>One line of 345 px: about 45 characters.</extracomment>
        <translation>Quorvex prépare votre résultat…</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The window&apos;s name for screen readers: %1 the test, %2 the window&apos;s title.</extracomment>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>A message box&apos;s two lines, parted by the carriage return.</extracomment>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous rechercher une mise à jour&#x202f;?</translation>
    </message>
</context>
</TS>
