<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>All of us are born with intuitive powers and psychic abilities but may not be aware of it to be able to exercise this ability. That is exactly what Quorvex software aims to do. It is an interesting &amp; intuitive psychic test software that aims to help people improve their psychic abilities. Using this software will help a person unleash his hidden powers and know their inner self better and help people. Quorvex is free software under the MIT licence, © 2026 the Quorvex developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrandingLabels</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardTest</name>
    <message>
        <source>Pick The Right Color Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick The Right Card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chance</name>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than 99.9 % of the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fewer than 1 in %1 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 right in %3. Chance alone gives %4 on average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2 or more happens by luck %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorCardPanel</name>
    <message>
        <source>Close your eyes, think deeply and then click on any card of your choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExitPromoWindow</name>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Sibylware. From a single software, we have now grown to become the world’s largest resource of sibylware. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the programs in the Sibylware suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sibylware, such as this can be created and maintained only with your support. The best way to support Vaticor is to visit Vaticor regularly and take part in the discussions and other activities on the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Vaticor regularly. Support Vaticor by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Vaticor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaticor is a FREE online discussion forum for all things mystic. To help Vaticor develop and maintain this software visit Vaticor regularly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaticor needs your help. All you need to do is visit Vaticor regularly and take part in the various discussions and activites to help us maintain and develop more Sibylware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Sibylware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit Sibylware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit Vaticor Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuessRecord</name>
    <message>
        <source>the record cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your record of guesses was written by a newer version of Quorvex. It is shown as it is, but the guesses of this run are not added to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 beside it is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder takes no new files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your record of guesses, %1, cannot be written: %2. It is shown as it is, but the guesses of this run are not added to it. Once it can be written again, the record goes on at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be moved aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your record of guesses could not be read. It was put aside as %1, and a new record starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your record of guesses cannot be kept (%1). The game goes on without it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HoverCaption</name>
    <message>
        <source>Click To Play Pick The Right Card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LuckChart</name>
    <message>
        <source>Your guesses against luck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No guesses yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guesses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answers above chance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LuckEvidence</name>
    <message>
        <source>Within what luck alone gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above what luck alone gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below what luck alone gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no evidence against luck.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: luck alone builds evidence this strong in no more than 1 in %2 records, however long they are played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no guesses yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click On One option and get started! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quorvex. Psychic abilities exists within all of us. But some people are more accustomed and tuned with these inborn abilities as compared to others. Quorvex Software is such a tool that helps you test your inborn psychic skills. It is a completely free psychic test program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wel Come To Quorvex. This Will help You to Improve Your Psychic Abilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;Record...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Your Record - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your guesses over every run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dashed lines are the luck lines: luck alone crosses them in no more than 1 in 20 records over their whole length. They widen as the record grows, so that looking often cannot make luck pass for intuition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save As CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear your whole record of guesses, of every run? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Your Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your record could not be saved as %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferralPanel</name>
    <message>
        <source>Refer A Friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>TRY AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RightCardPanel</name>
    <message>
        <source>, card %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Chosen Card is one of the Eight Cards displayed below. Concentrate And Pick The Chosen Card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on Refresh to Change the Displayed Cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New cards: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoundSequence</name>
    <message>
        <source>This is the Right Answer! Now take a deep breath, relax your mind and aim to predict the right answer again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect: Don&apos;t lose hope! Relax, take a deep breath, keep a calm mind and guess again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreBoard</name>
    <message>
        <source>%1 :-  %2 Correct Out Of %3 Attempts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestPanel</name>
    <message>
        <source>Crystal ball</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Please Wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvex is generating the Result for You..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
