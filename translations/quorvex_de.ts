<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>All of us are born with intuitive powers and psychic abilities but may not be aware of it to be able to exercise this ability. That is exactly what Quorvex software aims to do. It is an interesting &amp; intuitive psychic test software that aims to help people improve their psychic abilities. Using this software will help a person unleash his hidden powers and know their inner self better and help people. Quorvex is free software under the MIT licence, © 2026 the Quorvex developers.</source>
        <extracomment>Wrapped in 391 x 97 px: 7 lines of about 65 characters. The &amp; shows as written.</extracomment>
        <translation>Wir alle werden mit intuitiven Kräften und übersinnlichen Fähigkeiten geboren, wissen es aber vielleicht nicht und können sie daher nicht nutzen. Hier setzt Quorvex an: ein spannender und intuitiver Test, der Ihre übersinnlichen Fähigkeiten verbessern soll. Er hilft Ihnen, verborgene Kräfte zu entfesseln, Ihr inneres Selbst besser kennenzulernen und anderen zu helfen. Quorvex ist freie Software unter der MIT-Lizenz, © 2026 die Quorvex-Entwickler.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button, 84 x 23 px: one line of about 12 characters.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link, one line sized to its text in a 404 px window; %1 is the site&apos;s address.</extracomment>
        <translation>Besuchen Sie %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Application is already running</source>
        <translation>Quorvex läuft bereits.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Vaticor Now</source>
        <extracomment>A link, wrapped in 575 x 39 px: 2 lines of about 80 characters.</extracomment>
        <translation>Das beliebteste Online-Forum für Mystik. Die beste Quelle für alles Mystische. Besuchen Sie jetzt Vaticor!</translation>
    </message>
</context>
<context>
    <name>BrandingLabels</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>A link, wrapped in 383 x 41 px: 3 lines of about 63 characters. &amp;&amp; shows one &amp;.</extracomment>
        <translation>Versehen Sie diese Software mit Ihrer Marke und gewinnen Sie treue Besucher. Hier stehen dann Name und Link Ihrer Website. Mehr zum Co-Branding unter „Hilfe“ oder hier.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>A link with the next text after it, wrapped in 383 x 41 px: 3 lines of about 63 characters for both.</extracomment>
        <translation>Geschäftsidee für zu Hause: Gründen Sie ein Internetgeschäft und verdienen Sie online Geld – mit dieser Software unter Ihrer Marke.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <extracomment>Follows the offer in the same box, from a space.</extracomment>
        <translation> Mehr dazu erfahren Sie hier.</translation>
    </message>
</context>
<context>
    <name>CardTest</name>
    <message>
        <source>Pick The Right Color Card</source>
        <extracomment>A test&apos;s name: on a 241 x 81 px button (2 lines of about 22 characters) and in sentences.</extracomment>
        <translation>Rot oder Schwarz</translation>
    </message>
    <message>
        <source>Pick The Right Card</source>
        <extracomment>A test&apos;s name: on a 241 x 81 px button (2 lines of about 22 characters) and in sentences.</extracomment>
        <translation>Die richtige Karte</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name, read out by screen readers: %1 its rank (&quot;Queen&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%2-%1</translation>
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
        <translation>in weniger als 1 von %1 Fällen</translation>
    </message>
    <message>
        <source>%1 of the time</source>
        <translation>in %1 der Fälle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 right in %3. Chance alone gives %4 on average</source>
        <translation>
            <numerusform>%1: %2 Treffer bei %3 Versuch. Der Zufall allein ergibt im Mittel %4 Treffer</numerusform>
            <numerusform>%1: %2 Treffer bei %3 Versuchen. Der Zufall allein ergibt im Mittel %4 Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2 or more happens by luck %3.</source>
        <extracomment>%1 the count against chance, %2 right guesses, %3 how often (&quot;12.5 % of the time&quot;).</extracomment>
        <translation>%1; mindestens %2 Treffer gibt es allein durch Zufall %3.</translation>
    </message>
    <message>
        <source>%1; %2 or fewer happens by luck %3.</source>
        <extracomment>%1 the count against chance, %2 right guesses, fewer than chance gives on average, %3 how often (&quot;12.5 % of the time&quot;).</extracomment>
        <translation>%1; höchstens %2 Treffer gibt es allein durch Zufall %3.</translation>
    </message>
</context>
<context>
    <name>ColorCardPanel</name>
    <message>
        <source>Close your eyes, think deeply and then click on any card of your choice.</source>
        <extracomment>Wrapped in 371 x 32 px: 2 lines of about 53 characters.</extracomment>
        <translation>Schließen Sie die Augen, konzentrieren Sie sich und klicken Sie dann eine Karte Ihrer Wahl an.</translation>
    </message>
    <message>
        <source>Black card</source>
        <extracomment>Read out by screen readers: a card face to pick.</extracomment>
        <translation>Schwarze Karte</translation>
    </message>
    <message>
        <source>Red card</source>
        <extracomment>Read out by screen readers: a card face to pick.</extracomment>
        <translation>Rote Karte</translation>
    </message>
</context>
<context>
    <name>ExitPromoWindow</name>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Sibylware. From a single software, we have now grown to become the world’s largest resource of sibylware. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.</source>
        <extracomment>First of two paragraphs sharing 233 x 257 px: 18 lines of about 38 characters for both.</extracomment>
        <translation>Hat Ihnen dieses Programm gefallen, interessiert Sie sicher auch unsere übrige Sibylware. Aus einem einzigen Programm ist die größte Sammlung von Sibylware der Welt geworden. Astrologie, Übersinnliches, Tarot, Numerologie oder Okkultes: Wir haben Programme für jedes Gebiet und damit eine große Auswahl für jedes Interesse.</translation>
    </message>
    <message>
        <source>All the programs in the Sibylware suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <extracomment>Second of two paragraphs sharing 233 x 257 px: 18 lines of about 38 characters for both.</extracomment>
        <translation>Alle Programme der Sibylware-Reihe sind einfach zu bedienen. Sie machen Spaß und sind zugleich sehr lehrreich. Probieren Sie sie noch heute aus und erzählen Sie Freunden und Familie davon. </translation>
    </message>
    <message>
        <source>Sibylware, such as this can be created and maintained only with your support. The best way to support Vaticor is to visit Vaticor regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Sibylware wie diese lässt sich nur mit Ihrer Unterstützung entwickeln und pflegen. Am besten unterstützen Sie Vaticor, indem Sie regelmäßig vorbeischauen und bei Diskussionen und anderen Aktivitäten im Forum mitmachen.</translation>
    </message>
    <message>
        <source>Visit Vaticor regularly. Support Vaticor by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Vaticor</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Besuchen Sie Vaticor regelmäßig. Unterstützen Sie Vaticor, indem Sie bei Diskussionen und anderen Aktivitäten mitmachen. Ohne Ihre regelmäßigen Besuche lassen sich diese Programme weder betreuen noch pflegen.</translation>
    </message>
    <message>
        <source>Vaticor is a FREE online discussion forum for all things mystic. To help Vaticor develop and maintain this software visit Vaticor regularly.</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Vaticor ist ein KOSTENLOSES Online-Forum für alles Mystische. Besuchen Sie Vaticor regelmäßig und helfen Sie so, diese Software zu pflegen und weiterzuentwickeln.</translation>
    </message>
    <message>
        <source>Vaticor needs your help. All you need to do is visit Vaticor regularly and take part in the various discussions and activites to help us maintain and develop more Sibylware.</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Vaticor braucht Ihre Hilfe. Besuchen Sie Vaticor einfach regelmäßig und machen Sie bei Diskussionen und anderen Aktivitäten mit, damit wir mehr Sibylware pflegen und entwickeln können.</translation>
    </message>
    <message>
        <source>Download Sibylware</source>
        <extracomment>A panel&apos;s caption, 249 px wide: one line of about 30 characters.</extracomment>
        <translation>Sibylware herunterladen</translation>
    </message>
    <message>
        <source>Click Here To Visit Sibylware</source>
        <extracomment>A link, one line sized to its text in a 249 px panel: about 27 characters.</extracomment>
        <translation>Besuchen Sie Sibylware</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button, 83 x 25 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Click Here To Visit Vaticor Now</source>
        <extracomment>A check box&apos;s text in large type, 479 px with the box: one line of about 40 characters.</extracomment>
        <translation>Besuchen Sie jetzt Vaticor</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>GuessRecord</name>
    <message>
        <source>the record cannot be opened</source>
        <translation>der Verlauf lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Your record of guesses was written by a newer version of Quorvex. It is shown as it is, but the guesses of this run are not added to it.</source>
        <translation>Ihr Versuchsverlauf stammt von einer neueren Quorvex-Version. Er wird unverändert angezeigt, die Versuche dieser Sitzung werden ihm aber nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 beside it is read-only</source>
        <translation>die Begleitdatei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>its folder takes no new files</source>
        <translation>im Ordner der Datei lassen sich keine neuen Dateien anlegen</translation>
    </message>
    <message>
        <source>Your record of guesses, %1, cannot be written: %2. It is shown as it is, but the guesses of this run are not added to it. Once it can be written again, the record goes on at the next start.</source>
        <translation>Ihr Versuchsverlauf, %1, lässt sich nicht schreiben: %2. Er wird unverändert angezeigt, die Versuche dieser Sitzung werden ihm aber nicht hinzugefügt. Sobald er wieder beschreibbar ist, wird er beim nächsten Start fortgesetzt.</translation>
    </message>
    <message>
        <source>the record cannot be written</source>
        <translation>der Verlauf lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>%1 cannot be moved aside</source>
        <translation>%1 lässt sich nicht umbenennen</translation>
    </message>
    <message>
        <source>Your record of guesses could not be read. It was put aside as %1, and a new record starts.</source>
        <translation>Ihr Versuchsverlauf ließ sich nicht lesen. Er wurde in %1 umbenannt, und ein neuer Verlauf beginnt.</translation>
    </message>
    <message>
        <source>Your record of guesses cannot be kept (%1). The game goes on without it.</source>
        <translation>Ihr Versuchsverlauf kann nicht gespeichert werden (%1). Das Spiel geht ohne ihn weiter.</translation>
    </message>
</context>
<context>
    <name>HoverCaption</name>
    <message>
        <source>Click To Play Pick The Right Card</source>
        <extracomment>One line sized to its text, from 264 px: at most 305 px (about 40 characters), so that the score view covers it. Names the eight-card test.</extracomment>
        <translation>Spielen Sie „Die richtige Karte“</translation>
    </message>
</context>
<context>
    <name>LuckChart</name>
    <message>
        <source>Your guesses against luck</source>
        <translation>Ihre Versuche im Vergleich zum Zufall</translation>
    </message>
    <message>
        <source>Guesses</source>
        <extracomment>The chart&apos;s axis title across, under the figures: one line.</extracomment>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Right answers above chance</source>
        <extracomment>The chart&apos;s axis title up, turned beside a 208 px high panel: about 30 characters.</extracomment>
        <translation>Treffer über der Zufallserwartung</translation>
    </message>
</context>
<context>
    <name>LuckEvidence</name>
    <message>
        <source>%1: no guesses yet.</source>
        <translation>%1: noch keine Versuche.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 the count against chance, %2 the verdict; a sentence wrapped in 576 x 64 px: 5 lines of about 96 characters for the whole.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>no evidence against luck.</source>
        <extracomment>Ends the verdict after a colon.</extracomment>
        <translation>keine Anzeichen gegen den Zufall.</translation>
    </message>
    <message>
        <source>luck alone builds evidence this strong in no more than 1 in %1 records, however long they are played.</source>
        <extracomment>%1 how rare (&quot;322&quot;, &quot;10¹⁸&quot;); ends the verdict after a colon.</extracomment>
        <translation>So starke Anzeichen liefert der Zufall allein in höchstens 1 von %1 Verläufen, wie lange man auch spielt.</translation>
    </message>
    <message>
        <source>Within what luck alone gives: %1</source>
        <extracomment>Starts the verdict, after the count; %1 how strong its evidence is.</extracomment>
        <translation>Im Zufallsbereich: %1</translation>
    </message>
    <message>
        <source>Went above what luck alone gives at guess %1: %2</source>
        <translation>Bei Versuch %1 über den Zufallsbereich gestiegen: %2</translation>
    </message>
    <message>
        <source>Went below what luck alone gives at guess %1: %2</source>
        <translation>Bei Versuch %1 unter den Zufallsbereich gefallen: %2</translation>
    </message>
    <message>
        <source>It is back within what luck alone gives now.</source>
        <translation>Jetzt liegt der Verlauf wieder im Zufallsbereich.</translation>
    </message>
    <message>
        <source>It is above what luck alone gives now.</source>
        <translation>Jetzt liegt der Verlauf über dem Zufallsbereich.</translation>
    </message>
    <message>
        <source>It is below what luck alone gives now.</source>
        <translation>Jetzt liegt der Verlauf unter dem Zufallsbereich.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 where the record went and how strongly, %2 where it stands now.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Above what luck alone gives, first at guess %1: %2</source>
        <translation>Über dem Zufallsbereich, erstmals bei Versuch %1: %2</translation>
    </message>
    <message>
        <source>Below what luck alone gives, first at guess %1: %2</source>
        <translation>Unter dem Zufallsbereich, erstmals bei Versuch %1: %2</translation>
    </message>
    <message>
        <source>the evidence above chance was strongest at guess %1, as strong as luck alone builds in no more than 1 in %2 records, however long they are played.</source>
        <extracomment>%1 the guess where the evidence above chance was strongest since the crossing, marked on the chart by a dot; %2 how rare (&quot;322&quot;, &quot;10¹⁸&quot;); ends the verdict after a colon.</extracomment>
        <translation>Die Anzeichen für mehr Treffer als durch Zufall waren bei Versuch %1 am stärksten, so stark, wie der Zufall allein sie in höchstens 1 von %2 Verläufen liefert, wie lange man auch spielt.</translation>
    </message>
    <message>
        <source>the evidence below chance was strongest at guess %1, as strong as luck alone builds in no more than 1 in %2 records, however long they are played.</source>
        <extracomment>%1 the guess where the evidence below chance was strongest since the crossing, marked on the chart by a dot; %2 how rare (&quot;322&quot;, &quot;10¹⁸&quot;); ends the verdict after a colon.</extracomment>
        <translation>Die Anzeichen für weniger Treffer als durch Zufall waren bei Versuch %1 am stärksten, so stark, wie der Zufall allein sie in höchstens 1 von %2 Verläufen liefert, wie lange man auch spielt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Score</source>
        <extracomment>The button that opens the score view (the player&apos;s counts), 545 px wide: one line.</extracomment>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The score view&apos;s button while the view is open, 545 px wide: one line.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Click On One option and get started! </source>
        <extracomment>One line sized to its text, from 176 px into a 593 px panel: at most about 39 characters.</extracomment>
        <translation>Wählen Sie einen Test, um zu beginnen!</translation>
    </message>
    <message>
        <source>Welcome to Quorvex. Psychic abilities exists within all of us. But some people are more accustomed and tuned with these inborn abilities as compared to others. Quorvex Software is such a tool that helps you test your inborn psychic skills. It is a completely free psychic test program.</source>
        <extracomment>Wrapped in 553 x 57 px: 4 lines of about 92 characters.</extracomment>
        <translation>Willkommen bei Quorvex. Übersinnliche Fähigkeiten stecken in uns allen. Manche Menschen sind mit diesen angeborenen Fähigkeiten aber vertrauter als andere. Mit Quorvex testen Sie Ihre angeborenen übersinnlichen Fähigkeiten. Es ist ein völlig kostenloses Testprogramm.</translation>
    </message>
    <message>
        <source>Wel Come To Quorvex. This Will help You to Improve Your Psychic Abilities</source>
        <extracomment>The moving welcome line, wrapped in 269 x 45 px: 2 lines of about 44 characters.</extracomment>
        <translation>Willkommen bei Quorvex, das Ihnen hilft, übersinnliche Fähigkeiten zu verbessern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu: opens the forum site&apos;s home page.</extracomment>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber Quorvex</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu title of its own, beside Help.</extracomment>
        <translation>&amp;Online Geld verdienen</translation>
    </message>
    <message>
        <source>Your &amp;Record...</source>
        <translation>Ihr &amp;Verlauf …</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Your Record - %1</source>
        <translation>Ihr Verlauf – %1</translation>
    </message>
    <message>
        <source>Your guesses over every run</source>
        <translation>Ihre Versuche aus allen Sitzungen</translation>
    </message>
    <message>
        <source>&amp;Clear Record</source>
        <extracomment>Button, 120 x 31 px: one line of about 18 characters. Clears the whole record.</extracomment>
        <translation>Verlauf &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Save As CSV...</source>
        <extracomment>Button, 120 x 31 px: one line of about 18 characters.</extracomment>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters. Closes this window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Your Record</source>
        <translation>Verlauf speichern</translation>
    </message>
    <message>
        <source>Your record could not be saved as %1: %2.</source>
        <translation>Ihr Verlauf konnte nicht unter %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1: no guesses to show, as your record cannot be kept.</source>
        <translation>%1: Da Ihr Verlauf nicht gespeichert werden kann, lassen sich keine Versuche anzeigen.</translation>
    </message>
    <message>
        <source>Your record is not kept.</source>
        <translation>Ihr Verlauf wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>No guesses yet.</source>
        <translation>Noch keine Versuche.</translation>
    </message>
    <message>
        <source>Your record can be read but not written, so it cannot be cleared.</source>
        <translation>Ihr Verlauf kann gelesen, aber nicht geschrieben und daher nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Your record is not kept, so there is nothing to clear.</source>
        <translation>Ihr Verlauf wird nicht gespeichert, daher gibt es nichts zu löschen.</translation>
    </message>
    <message>
        <source>Your record is not kept, so there is nothing to save.</source>
        <translation>Ihr Verlauf wird nicht gespeichert, daher gibt es nichts zu exportieren.</translation>
    </message>
    <message>
        <source>The dashed lines are each test&apos;s luck lines: luck alone crosses each one in no more than 1 in 40 records, however long they are played. A line starts at the first guess that could reach it; a ring marks a crossing, a dot where the evidence was strongest.</source>
        <extracomment>Wrapped in 576 x 44 px: 3 lines of about 96 characters.</extracomment>
        <translation>Die gestrichelten Linien sind die Zufallsgrenzen jedes Tests: Der Zufall allein überschreitet jede davon in höchstens 1 von 40 Verläufen, wie lange man auch spielt. Eine Linie beginnt beim ersten Versuch, der sie erreichen kann; ein Ring markiert eine Überschreitung, ein Punkt die stärksten Anzeichen.</translation>
    </message>
    <message>
        <source>Your guesses over earlier runs, without this run&apos;s</source>
        <translation>Ihre Versuche aus früheren Sitzungen, ohne die dieser Sitzung</translation>
    </message>
    <message>
        <source>Clear your whole record of guesses, of every run? A fresh record then starts its verdict against luck anew. This cannot be undone.</source>
        <translation>Möchten Sie Ihren gesamten Versuchsverlauf aus allen Sitzungen löschen? Mit einem neuen Verlauf beginnt der Vergleich mit dem Zufall von vorn. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>quorvex-record.csv</source>
        <extracomment>The file name the save dialog offers: no characters a file name cannot hold, and &quot;.csv&quot; at its end.</extracomment>
        <translation>quorvex-verlauf.csv</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <extracomment>Shown in a 225 x 19 px entry box until the player types: about 35 characters.</extracomment>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein.</translation>
    </message>
</context>
<context>
    <name>ReferralPanel</name>
    <message>
        <source>Refer A Friend</source>
        <extracomment>A panel&apos;s caption, 471 px wide: one line.</extracomment>
        <translation>Quorvex weiterempfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>Button, 225 x 19 px: one line of about 35 characters.</extracomment>
        <translation>Jetzt &amp;weiterempfehlen</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>TRY AGAIN</source>
        <extracomment>Button, 169 x 33 px: one line of about 22 characters.</extracomment>
        <translation>NÄCHSTER VERSUCH</translation>
    </message>
    <message>
        <source>Drawn: %1.</source>
        <extracomment>Read out as the verdict opens; %1 names the card drawn.</extracomment>
        <translation>Gezogen: %1.</translation>
    </message>
</context>
<context>
    <name>RightCardPanel</name>
    <message>
        <source>, card %1 of %2</source>
        <extracomment>Read out after a card&apos;s name: its place %1 among the %2 cards.</extracomment>
        <translation>, Karte %1 von %2</translation>
    </message>
    <message>
        <source>The Chosen Card is one of the Eight Cards displayed below. Concentrate And Pick The Chosen Card.</source>
        <extracomment>Wrapped in 317 x 48 px: 3 lines of about 45 characters.</extracomment>
        <translation>Die Karte, die gezogen wird, ist eine der acht Karten unten. Konzentrieren Sie sich und wählen Sie diese Karte.</translation>
    </message>
    <message>
        <source>Click on Refresh to Change the Displayed Cards.</source>
        <extracomment>One line of 317 px: about 50 characters. Names the Refresh button.</extracomment>
        <translation>Mit „Neu geben“ erhalten Sie andere Karten.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button, 124 x 31 px: one line of about 18 characters. Deals eight new cards.</extracomment>
        <translation>&amp;Neu geben</translation>
    </message>
    <message>
        <source>New cards: %1.</source>
        <translation>Neue Karten: %1.</translation>
    </message>
</context>
<context>
    <name>RoundSequence</name>
    <message>
        <source>This is the Right Answer! Now take a deep breath, relax your mind and aim to predict the right answer again.</source>
        <extracomment>The verdict, wrapped in 297 x 57 px: 3 lines of about 42 characters.</extracomment>
        <translation>Richtig! Atmen Sie tief durch, entspannen Sie sich und versuchen Sie, erneut richtig vorherzusagen.</translation>
    </message>
    <message>
        <source>Incorrect: Don&apos;t lose hope! Relax, take a deep breath, keep a calm mind and guess again.</source>
        <extracomment>The verdict, wrapped in 297 x 57 px: 3 lines of about 42 characters.</extracomment>
        <translation>Falsch – aber nur Mut! Entspannen Sie sich, atmen Sie tief durch, bleiben Sie ruhig und raten Sie noch einmal.</translation>
    </message>
</context>
<context>
    <name>ScoreBoard</name>
    <message numerus="yes">
        <source>%1 :-  %2 Correct Out Of %3 Attempts</source>
        <translation>
            <numerusform>%1: %2 Treffer bei %3 Versuch</numerusform>
            <numerusform>%1: %2 Treffer bei %3 Versuchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestPanel</name>
    <message>
        <source>Crystal ball</source>
        <translation>Kristallkugel</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Please Wait ...</source>
        <extracomment>One line of 345 px in large type: about 20 characters.</extracomment>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Quorvex is generating the Result for You..</source>
        <extracomment>One line of 345 px: about 45 characters.</extracomment>
        <translation>Quorvex ermittelt Ihr Ergebnis …</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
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
        <translation>Möglicherweise gibt es eine Aktualisierung für dieses Programm.<byte value="xd"/>Möchten Sie nach Aktualisierungen suchen?</translation>
    </message>
</context>
</TS>
