<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>All of us are born with intuitive powers and psychic abilities but may not be aware of it to be able to exercise this ability. That is exactly what Quorvex software aims to do. It is an interesting &amp; intuitive psychic test software that aims to help people improve their psychic abilities. Using this software will help a person unleash his hidden powers and know their inner self better and help people. Quorvex is free software under the MIT licence, © 2026 the Quorvex developers.</source>
        <extracomment>Wrapped in 391 x 97 px: 7 lines of about 65 characters. The &amp; shows as written.</extracomment>
        <translation>Todos nacemos con poderes intuitivos y dotes de videncia, pero quizá no lo sepamos ni lleguemos a ejercerlas. Quorvex se propone precisamente que las ejerza: es un test de videncia ameno e intuitivo, pensado para ayudarle a mejorar esas dotes. Usarlo le ayudará a liberar sus poderes ocultos, a conocer mejor su yo interior y a ayudar a los demás. Quorvex es software libre con licencia MIT, © 2026 los desarrolladores de Quorvex.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Button, 84 x 23 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link, one line sized to its text in a 404 px window; %1 is the site&apos;s address.</extracomment>
        <translation>Pulse aquí para visitar %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Application is already running</source>
        <translation>El programa ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit Vaticor Now</source>
        <extracomment>A link, wrapped in 575 x 39 px: 2 lines of about 80 characters.</extracomment>
        <translation>El foro místico más popular de Internet. El mejor recurso para todo lo místico. Visite Vaticor ahora</translation>
    </message>
</context>
<context>
    <name>BrandingLabels</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.Click Here for more info on co-branding.</source>
        <extracomment>A link, wrapped in 383 x 41 px: 3 lines of about 63 characters. &amp;&amp; shows one &amp;.</extracomment>
        <translation>Ponga la marca de su sitio en este programa para fidelizar y atraer visitas: aquí irán el nombre y el enlace de su sitio. Detalles en «Ayuda». Pulse aquí para saber más.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <extracomment>A link with the next text after it, wrapped in 383 x 41 px: 3 lines of about 63 characters for both.</extracomment>
        <translation>Oportunidad de negocio desde casa: cree su propia empresa en Internet y gane dinero en línea. Obtenga este programa con la marca de su sitio web.</translation>
    </message>
    <message>
        <source> Click here for more details.</source>
        <extracomment>Follows the offer in the same box, from a space.</extracomment>
        <translation> Pulse aquí para más detalles.</translation>
    </message>
</context>
<context>
    <name>CardTest</name>
    <message>
        <source>Pick The Right Color Card</source>
        <extracomment>A test&apos;s name: on a 241 x 81 px button (2 lines of about 22 characters) and in sentences.</extracomment>
        <translation>Carta roja o negra</translation>
    </message>
    <message>
        <source>Pick The Right Card</source>
        <extracomment>A test&apos;s name: on a 241 x 81 px button (2 lines of about 22 characters) and in sentences.</extracomment>
        <translation>Una carta entre ocho</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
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
        <translation>menos de 1 de cada %1 veces</translation>
    </message>
    <message>
        <source>%1 of the time</source>
        <translation>el %1 de las veces</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 right in %3. Chance alone gives %4 on average</source>
        <translation>
            <numerusform>%1: %2 de %3 intento acertado. El azar por sí solo acierta %4 de media</numerusform>
            <numerusform>%1: %2 de %3 intentos acertados. El azar por sí solo acierta %4 de media</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2 or more happens by luck %3.</source>
        <extracomment>%1 the count against chance, %2 right guesses, %3 how often (&quot;12.5 % of the time&quot;).</extracomment>
        <translation>%1; %2 o más aciertos se dan por azar %3.</translation>
    </message>
    <message>
        <source>%1; %2 or fewer happens by luck %3.</source>
        <extracomment>%1 the count against chance, %2 right guesses, fewer than chance gives on average, %3 how often (&quot;12.5 % of the time&quot;).</extracomment>
        <translation>%1; %2 o menos aciertos se dan por azar %3.</translation>
    </message>
</context>
<context>
    <name>ColorCardPanel</name>
    <message>
        <source>Close your eyes, think deeply and then click on any card of your choice.</source>
        <extracomment>Wrapped in 371 x 32 px: 2 lines of about 53 characters.</extracomment>
        <translation>Cierre los ojos, concéntrese y pulse la carta que elija.</translation>
    </message>
    <message>
        <source>Black card</source>
        <extracomment>Read out by screen readers: a card face to pick.</extracomment>
        <translation>Carta negra</translation>
    </message>
    <message>
        <source>Red card</source>
        <extracomment>Read out by screen readers: a card face to pick.</extracomment>
        <translation>Carta roja</translation>
    </message>
</context>
<context>
    <name>ExitPromoWindow</name>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Sibylware. From a single software, we have now grown to become the world’s largest resource of sibylware. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.</source>
        <extracomment>First of two paragraphs sharing 233 x 257 px: 18 lines of about 38 characters for both.</extracomment>
        <translation>Si le ha gustado este programa, seguro que le interesan nuestros otros programas Sibylware. De un solo programa hemos pasado a ser la mayor fuente de programas Sibylware del mundo. Astrología, videncia, tarot, numerología u ocultismo: tenemos programas de todos los campos, para que cada cual elija según sus intereses.</translation>
    </message>
    <message>
        <source>All the programs in the Sibylware suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <extracomment>Second of two paragraphs sharing 233 x 257 px: 18 lines of about 38 characters for both.</extracomment>
        <translation>Todos los programas Sibylware son sencillos y fáciles de usar. Además de entretenidos, son muy instructivos. Pruébelos hoy y comparta su experiencia con sus amigos y familiares. </translation>
    </message>
    <message>
        <source>Sibylware, such as this can be created and maintained only with your support. The best way to support Vaticor is to visit Vaticor regularly and take part in the discussions and other activities on the board.</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Los programas Sibylware como este solo pueden crearse y mantenerse con su apoyo. La mejor forma de apoyar a Vaticor es visitarlo a menudo y participar en los debates y demás actividades del foro.</translation>
    </message>
    <message>
        <source>Visit Vaticor regularly. Support Vaticor by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Vaticor</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Visite Vaticor a menudo. Apoye a Vaticor participando en los debates y demás actividades. Sin sus visitas frecuentes a Vaticor, estos programas no se pueden mantener.</translation>
    </message>
    <message>
        <source>Vaticor is a FREE online discussion forum for all things mystic. To help Vaticor develop and maintain this software visit Vaticor regularly.</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Vaticor es un foro de debate en línea GRATUITO sobre todo lo místico. Para ayudar a Vaticor a desarrollar y mantener este programa, visite Vaticor a menudo.</translation>
    </message>
    <message>
        <source>Vaticor needs your help. All you need to do is visit Vaticor regularly and take part in the various discussions and activites to help us maintain and develop more Sibylware.</source>
        <extracomment>Wrapped in 465 x 73 px: 4 lines of about 66 characters.</extracomment>
        <translation>Vaticor necesita su ayuda. Basta con que visite Vaticor a menudo y participe en sus debates y actividades para ayudarnos a mantener y desarrollar más programas Sibylware.</translation>
    </message>
    <message>
        <source>Download Sibylware</source>
        <extracomment>A panel&apos;s caption, 249 px wide: one line of about 30 characters.</extracomment>
        <translation>Descargar Sibylware</translation>
    </message>
    <message>
        <source>Click Here To Visit Sibylware</source>
        <extracomment>A link, one line sized to its text in a 249 px panel: about 27 characters.</extracomment>
        <translation>Visite Sibylware</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>Button, 83 x 25 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Click Here To Visit Vaticor Now</source>
        <extracomment>A check box&apos;s text in large type, 479 px with the box: one line of about 40 characters.</extracomment>
        <translation>Pulse aquí para visitar Vaticor ahora</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>GuessRecord</name>
    <message>
        <source>the record cannot be opened</source>
        <translation>no se puede abrir el historial</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Your record of guesses was written by a newer version of Quorvex. It is shown as it is, but the guesses of this run are not added to it.</source>
        <translation>Su historial de intentos procede de una versión más reciente de Quorvex. Se muestra tal cual, pero los intentos de esta sesión no se le añaden.</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>%1 beside it is read-only</source>
        <translation>el archivo %1 de la misma carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>its folder takes no new files</source>
        <translation>su carpeta no admite archivos nuevos</translation>
    </message>
    <message>
        <source>Your record of guesses, %1, cannot be written: %2. It is shown as it is, but the guesses of this run are not added to it. Once it can be written again, the record goes on at the next start.</source>
        <translation>No se puede escribir en su historial de intentos (%1): %2. Se muestra tal cual, pero los intentos de esta sesión no se le añaden. Cuando se pueda volver a escribir en él, el historial continuará la próxima vez que inicie Quorvex.</translation>
    </message>
    <message>
        <source>the record cannot be written</source>
        <translation>no se puede escribir en el historial</translation>
    </message>
    <message>
        <source>%1 cannot be moved aside</source>
        <translation>no se puede renombrar %1 para apartarlo</translation>
    </message>
    <message>
        <source>Your record of guesses could not be read. It was put aside as %1, and a new record starts.</source>
        <translation>No se ha podido leer su historial de intentos. Se ha guardado aparte como %1 y empieza un historial nuevo.</translation>
    </message>
    <message>
        <source>Your record of guesses cannot be kept (%1). The game goes on without it.</source>
        <translation>No se puede conservar su historial de intentos (%1). El juego continúa sin él.</translation>
    </message>
</context>
<context>
    <name>HoverCaption</name>
    <message>
        <source>Click To Play Pick The Right Card</source>
        <extracomment>One line sized to its text, from 264 px: at most 305 px (about 40 characters), so that the score view covers it. Names the eight-card test.</extracomment>
        <translation>Pulse para jugar a «Una carta entre ocho»</translation>
    </message>
</context>
<context>
    <name>LuckChart</name>
    <message>
        <source>Your guesses against luck</source>
        <translation>Sus intentos frente al azar</translation>
    </message>
    <message>
        <source>Guesses</source>
        <extracomment>The chart&apos;s axis title across, under the figures: one line.</extracomment>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Right answers above chance</source>
        <extracomment>The chart&apos;s axis title up, turned beside a 208 px high panel: about 30 characters.</extracomment>
        <translation>Aciertos por encima del azar</translation>
    </message>
</context>
<context>
    <name>LuckEvidence</name>
    <message>
        <source>%1: no guesses yet.</source>
        <translation>%1: aún no hay intentos.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 the count against chance, %2 the verdict; a sentence wrapped in 576 x 64 px: 5 lines of about 96 characters for the whole.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>no evidence against luck.</source>
        <extracomment>Ends the verdict after a colon.</extracomment>
        <translation>ningún indicio contra el azar.</translation>
    </message>
    <message>
        <source>luck alone builds evidence this strong in no more than 1 in %1 records, however long they are played.</source>
        <extracomment>%1 how rare (&quot;322&quot;, &quot;10¹⁸&quot;); ends the verdict after a colon.</extracomment>
        <translation>el azar por sí solo reúne indicios así de fuertes en no más de 1 de cada %1 historiales, por largos que sean.</translation>
    </message>
    <message>
        <source>Within what luck alone gives: %1</source>
        <extracomment>Starts the verdict, after the count; %1 how strong its evidence is.</extracomment>
        <translation>Dentro de lo que da el azar por sí solo: %1</translation>
    </message>
    <message>
        <source>Went above what luck alone gives at guess %1: %2</source>
        <translation>El historial superó lo que da el azar por sí solo en el intento %1: %2</translation>
    </message>
    <message>
        <source>Went below what luck alone gives at guess %1: %2</source>
        <translation>El historial cayó por debajo de lo que da el azar por sí solo en el intento %1: %2</translation>
    </message>
    <message>
        <source>It is back within what luck alone gives now.</source>
        <translation>Ahora el historial vuelve a estar dentro de lo que da el azar por sí solo.</translation>
    </message>
    <message>
        <source>It is above what luck alone gives now.</source>
        <translation>Ahora el historial está por encima de lo que da el azar por sí solo.</translation>
    </message>
    <message>
        <source>It is below what luck alone gives now.</source>
        <translation>Ahora el historial está por debajo de lo que da el azar por sí solo.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 where the record went and how strongly, %2 where it stands now.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Above what luck alone gives, first at guess %1: %2</source>
        <translation>Por encima de lo que da el azar por sí solo, por primera vez en el intento %1: %2</translation>
    </message>
    <message>
        <source>Below what luck alone gives, first at guess %1: %2</source>
        <translation>Por debajo de lo que da el azar por sí solo, por primera vez en el intento %1: %2</translation>
    </message>
    <message>
        <source>the evidence above chance was strongest at guess %1, as strong as luck alone builds in no more than 1 in %2 records, however long they are played.</source>
        <extracomment>%1 the guess where the evidence above chance was strongest since the crossing, marked on the chart by a dot; %2 how rare (&quot;322&quot;, &quot;10¹⁸&quot;); ends the verdict after a colon.</extracomment>
        <translation>los indicios de acertar más que el azar llegaron a su máximo en el intento %1; el azar por sí solo reúne indicios así de fuertes en no más de 1 de cada %2 historiales, por largos que sean.</translation>
    </message>
    <message>
        <source>the evidence below chance was strongest at guess %1, as strong as luck alone builds in no more than 1 in %2 records, however long they are played.</source>
        <extracomment>%1 the guess where the evidence below chance was strongest since the crossing, marked on the chart by a dot; %2 how rare (&quot;322&quot;, &quot;10¹⁸&quot;); ends the verdict after a colon.</extracomment>
        <translation>los indicios de acertar menos que el azar llegaron a su máximo en el intento %1; el azar por sí solo reúne indicios así de fuertes en no más de 1 de cada %2 historiales, por largos que sean.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Score</source>
        <extracomment>The button that opens the score view (the player&apos;s counts), 545 px wide: one line.</extracomment>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The score view&apos;s button while the view is open, 545 px wide: one line.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Click On One option and get started! </source>
        <extracomment>One line sized to its text, from 176 px into a 593 px panel: at most about 39 characters.</extracomment>
        <translation>¡Elija una opción y empiece! </translation>
    </message>
    <message>
        <source>Welcome to Quorvex. Psychic abilities exists within all of us. But some people are more accustomed and tuned with these inborn abilities as compared to others. Quorvex Software is such a tool that helps you test your inborn psychic skills. It is a completely free psychic test program.</source>
        <extracomment>Wrapped in 553 x 57 px: 4 lines of about 92 characters.</extracomment>
        <translation>Le damos la bienvenida a Quorvex. Todos tenemos dotes de videncia, pero algunas personas conectan mejor que otras con estas capacidades innatas. Quorvex es una herramienta que le ayuda a poner a prueba sus dotes de videncia innatas. Es un test de videncia totalmente gratuito.</translation>
    </message>
    <message>
        <source>Wel Come To Quorvex. This Will help You to Improve Your Psychic Abilities</source>
        <extracomment>The moving welcome line, wrapped in 269 x 45 px: 2 lines of about 44 characters.</extracomment>
        <translation>Le damos la bienvenida a Quorvex, que le ayudará a mejorar sus dotes de videncia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <extracomment>Help menu: opens the forum site&apos;s home page.</extracomment>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu title of its own, beside Help.</extracomment>
        <translation>Ganar dinero en &amp;línea</translation>
    </message>
    <message>
        <source>Your &amp;Record...</source>
        <translation>&amp;Historial…</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <source>Your Record - %1</source>
        <translation>Su historial – %1</translation>
    </message>
    <message>
        <source>Your guesses over every run</source>
        <translation>Sus intentos de todas las sesiones</translation>
    </message>
    <message>
        <source>&amp;Clear Record</source>
        <extracomment>Button, 120 x 31 px: one line of about 18 characters. Clears the whole record.</extracomment>
        <translation>&amp;Borrar historial</translation>
    </message>
    <message>
        <source>&amp;Save As CSV...</source>
        <extracomment>Button, 120 x 31 px: one line of about 18 characters.</extracomment>
        <translation>&amp;Exportar a CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters. Closes this window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Your Record</source>
        <translation>Guardar su historial</translation>
    </message>
    <message>
        <source>Your record could not be saved as %1: %2.</source>
        <translation>No se ha podido guardar su historial como %1: %2.</translation>
    </message>
    <message>
        <source>%1: no guesses to show, as your record cannot be kept.</source>
        <translation>%1: no hay intentos que mostrar, porque su historial no se puede conservar.</translation>
    </message>
    <message>
        <source>Your record is not kept.</source>
        <translation>Su historial no se conserva.</translation>
    </message>
    <message>
        <source>No guesses yet.</source>
        <translation>Aún no hay intentos.</translation>
    </message>
    <message>
        <source>Your record can be read but not written, so it cannot be cleared.</source>
        <translation>Su historial se puede leer, pero no escribir, así que no se puede borrar.</translation>
    </message>
    <message>
        <source>Your record is not kept, so there is nothing to clear.</source>
        <translation>Su historial no se conserva, así que no hay nada que borrar.</translation>
    </message>
    <message>
        <source>Your record is not kept, so there is nothing to save.</source>
        <translation>Su historial no se conserva, así que no hay nada que exportar.</translation>
    </message>
    <message>
        <source>The dashed lines are each test&apos;s luck lines: luck alone crosses each one in no more than 1 in 40 records, however long they are played. A line starts at the first guess that could reach it; a ring marks a crossing, a dot where the evidence was strongest.</source>
        <extracomment>Wrapped in 576 x 44 px: 3 lines of about 96 characters.</extracomment>
        <translation>Las líneas discontinuas son los límites del azar de cada prueba: el azar por sí solo cruza cada una en no más de 1 de cada 40 historiales, por largos que sean. Cada línea empieza en el primer intento que podría alcanzarla; un círculo marca un cruce, y un punto, dónde los indicios fueron más fuertes.</translation>
    </message>
    <message>
        <source>Your guesses over earlier runs, without this run&apos;s</source>
        <translation>Sus intentos de sesiones anteriores, sin los de esta sesión</translation>
    </message>
    <message>
        <source>Clear your whole record of guesses, of every run? A fresh record then starts its verdict against luck anew. This cannot be undone.</source>
        <translation>¿Quiere borrar todo su historial de intentos, de todas las sesiones? Con un historial nuevo, la comparación con el azar vuelve a empezar de cero. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>quorvex-record.csv</source>
        <extracomment>The file name the save dialog offers: no characters a file name cannot hold, and &quot;.csv&quot; at its end.</extracomment>
        <translation>quorvex-historial.csv</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <extracomment>Shown in a 225 x 19 px entry box until the player types: about 35 characters.</extracomment>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Su dirección de correo</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Su mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de su amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Dirección de correo de su amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Introduzca direcciones de correo distintas.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Introduzca una dirección de correo válida.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Introduzca su nombre.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Introduzca su mensaje.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Introduzca el nombre de su amigo.</translation>
    </message>
</context>
<context>
    <name>ReferralPanel</name>
    <message>
        <source>Refer A Friend</source>
        <extracomment>A panel&apos;s caption, 471 px wide: one line.</extracomment>
        <translation>Recomendar a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <extracomment>Button, 225 x 19 px: one line of about 35 characters.</extracomment>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo no puede contener espacios.</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>TRY AGAIN</source>
        <extracomment>Button, 169 x 33 px: one line of about 22 characters.</extracomment>
        <translation>OTRO INTENTO</translation>
    </message>
    <message>
        <source>Drawn: %1.</source>
        <extracomment>Read out as the verdict opens; %1 names the card drawn.</extracomment>
        <translation>Ha salido: %1.</translation>
    </message>
</context>
<context>
    <name>RightCardPanel</name>
    <message>
        <source>, card %1 of %2</source>
        <extracomment>Read out after a card&apos;s name: its place %1 among the %2 cards.</extracomment>
        <translation>, carta %1 de %2</translation>
    </message>
    <message>
        <source>The Chosen Card is one of the Eight Cards displayed below. Concentrate And Pick The Chosen Card.</source>
        <extracomment>Wrapped in 317 x 48 px: 3 lines of about 45 characters.</extracomment>
        <translation>La carta que saldrá es una de las ocho cartas de abajo. Concéntrese y elíjala.</translation>
    </message>
    <message>
        <source>Click on Refresh to Change the Displayed Cards.</source>
        <extracomment>One line of 317 px: about 50 characters. Names the Refresh button.</extracomment>
        <translation>Pulse «Repartir» para ver otras cartas.</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <extracomment>Button, 124 x 31 px: one line of about 18 characters. Deals eight new cards.</extracomment>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>New cards: %1.</source>
        <translation>Cartas nuevas: %1.</translation>
    </message>
</context>
<context>
    <name>RoundSequence</name>
    <message>
        <source>This is the Right Answer! Now take a deep breath, relax your mind and aim to predict the right answer again.</source>
        <extracomment>The verdict, wrapped in 297 x 57 px: 3 lines of about 42 characters.</extracomment>
        <translation>¡Ha acertado! Ahora respire hondo, relaje la mente e intente acertar de nuevo.</translation>
    </message>
    <message>
        <source>Incorrect: Don&apos;t lose hope! Relax, take a deep breath, keep a calm mind and guess again.</source>
        <extracomment>The verdict, wrapped in 297 x 57 px: 3 lines of about 42 characters.</extracomment>
        <translation>Ha fallado: ¡no se desanime! Relájese, respire hondo, mantenga la calma y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ScoreBoard</name>
    <message numerus="yes">
        <source>%1 :-  %2 Correct Out Of %3 Attempts</source>
        <translation>
            <numerusform>%1: %2 de %3 intento acertado</numerusform>
            <numerusform>%1: %2 de %3 intentos acertados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestPanel</name>
    <message>
        <source>Crystal ball</source>
        <translation>Bola de cristal</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>Please Wait ...</source>
        <extracomment>One line of 345 px in large type: about 20 characters.</extracomment>
        <translation>Espere, por favor…</translation>
    </message>
    <message>
        <source>Quorvex is generating the Result for You..</source>
        <extracomment>One line of 345 px: about 45 characters.</extracomment>
        <translation>Quorvex está preparando su resultado…</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Button, 84 x 31 px: one line of about 12 characters.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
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
        <translation>Puede que haya disponible una actualización de este programa.<byte value="xd"/>¿Quiere buscar actualizaciones?</translation>
    </message>
</context>
</TS>
