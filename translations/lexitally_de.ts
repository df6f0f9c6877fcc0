<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddDialogFilters</name>
    <message>
        <location filename="../app/AddDialogFilters.cpp" line="21"/>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location filename="../app/AddDialogFilters.cpp" line="22"/>
        <source>Spreadsheets</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <location filename="../app/AddDialogFilters.cpp" line="24"/>
        <source>Presentations</source>
        <translation>Präsentationen</translation>
    </message>
    <message>
        <location filename="../app/AddDialogFilters.cpp" line="26"/>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <location filename="../app/AddDialogFilters.cpp" line="27"/>
        <source>Web pages</source>
        <translation>Webseiten</translation>
    </message>
    <message>
        <location filename="../app/AddDialogFilters.cpp" line="28"/>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <location filename="../app/AddDialogFilters.cpp" line="66"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CAddressBook</name>
    <message>
        <location filename="../reports/AddressBook.cpp" line="97"/>
        <source>the file has damaged cards that saving would drop; not saved</source>
        <translation>die Datei enthält beschädigte Karten, die beim Speichern verloren gingen; nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>CAnalysisDlg</name>
    <message>
        <location filename="../app/dialogs/AnalysisDlg.cpp" line="33"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location filename="../app/dialogs/AnalysisDlg.cpp" line="50"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../app/dialogs/AnalysisDlg.cpp" line="52"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location filename="../app/dialogs/AnalysisDlg.cpp" line="54"/>
        <source>Match &amp;Weights...</source>
        <translation>&amp;Trefferwertung...</translation>
    </message>
</context>
<context>
    <name>CAnalysisTable</name>
    <message>
        <location filename="../app/AnalysisTable.cpp" line="23"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../app/AnalysisTable.cpp" line="26"/>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location filename="../app/AnalysisTable.cpp" line="26"/>
        <source>Weighted words</source>
        <translation>Gewichtete Wörter</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/AnalysisTable.cpp" line="31"/>
        <source>Totals (%n files)</source>
        <translation>
            <numerusform>Summen (%n Datei)</numerusform>
            <numerusform>Summen (%n Dateien)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/AnalysisTable.cpp" line="35"/>
        <source>Words: %1   Weighted words: %2   Cost: %3 (at %4 per 1000 words)</source>
        <translation>Wörter: %1   Gewichtete Wörter: %2   Preis: %3 (zu %4 pro 1000 Wörter)</translation>
    </message>
</context>
<context>
    <name>CBandChart</name>
    <message>
        <location filename="../app/widgets/BandChart.cpp" line="22"/>
        <source>Repetitions</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <location filename="../app/widgets/BandChart.cpp" line="22"/>
        <source>Cross-file repetitions</source>
        <translation>Wiederholungen aus anderen Dateien</translation>
    </message>
    <message>
        <location filename="../app/widgets/BandChart.cpp" line="23"/>
        <source>95-99%</source>
        <translation>95-99%</translation>
    </message>
    <message>
        <location filename="../app/widgets/BandChart.cpp" line="23"/>
        <source>85-94%</source>
        <translation>85-94%</translation>
    </message>
    <message>
        <location filename="../app/widgets/BandChart.cpp" line="24"/>
        <source>75-84%</source>
        <translation>75-84%</translation>
    </message>
    <message>
        <location filename="../app/widgets/BandChart.cpp" line="24"/>
        <source>50-74%</source>
        <translation>50-74%</translation>
    </message>
    <message>
        <location filename="../app/widgets/BandChart.cpp" line="25"/>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
</context>
<context>
    <name>CContactChooserDlg</name>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="16"/>
        <source>Select customer address</source>
        <translation>Kundenadresse auswählen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="21"/>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="26"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="26"/>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="26"/>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="33"/>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="35"/>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="95"/>
        <source>New contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="103"/>
        <source>Edit contact</source>
        <translation>Kontakt bearbeiten</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactChooserDlg.cpp" line="111"/>
        <source>The address book was not saved.
%1</source>
        <translation>Das Adressbuch wurde nicht gespeichert.
%1</translation>
    </message>
</context>
<context>
    <name>CContactEditDlg</name>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="27"/>
        <source>&amp;Given name:</source>
        <translation>&amp;Vorname:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="28"/>
        <source>&amp;Surname:</source>
        <translation>&amp;Nachname:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="29"/>
        <source>&amp;Company:</source>
        <translation>&amp;Firma:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="30"/>
        <source>&amp;E-mail:</source>
        <translation>&amp;E-Mail:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="31"/>
        <source>&amp;Phone:</source>
        <translation>&amp;Telefon:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="32"/>
        <source>S&amp;treet:</source>
        <translation>S&amp;traße:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="33"/>
        <source>Postal c&amp;ode:</source>
        <translation>P&amp;ostleitzahl:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="34"/>
        <source>To&amp;wn:</source>
        <translation>O&amp;rt:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="35"/>
        <source>Co&amp;untry:</source>
        <translation>&amp;Land:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ContactEditDlg.cpp" line="37"/>
        <source>&amp;Notes:</source>
        <translation>N&amp;otizen:</translation>
    </message>
</context>
<context>
    <name>CCostRow</name>
    <message>
        <location filename="../app/dialogs/CostsDlg.cpp" line="16"/>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location filename="../app/dialogs/CostsDlg.cpp" line="16"/>
        <source>Rate / 1000 words</source>
        <translation>Preis / 1000 Wörter</translation>
    </message>
    <message>
        <location filename="../app/dialogs/CostsDlg.cpp" line="18"/>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/CostsDlg.cpp" line="18"/>
        <source>Rate / 1000 characters</source>
        <translation>Preis / 1000 Zeichen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/CostsDlg.cpp" line="20"/>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/CostsDlg.cpp" line="20"/>
        <source>Rate / line</source>
        <translation>Preis / Zeile</translation>
    </message>
</context>
<context>
    <name>CCostsDlg</name>
    <message>
        <location filename="../app/dialogs/CostsDlg.cpp" line="71"/>
        <source>Calculate costs</source>
        <translation>Kosten berechnen</translation>
    </message>
</context>
<context>
    <name>CDecimalEdit</name>
    <message>
        <location filename="../app/widgets/DecimalEdit.cpp" line="54"/>
        <source>Type a number</source>
        <translation>Geben Sie eine Zahl ein</translation>
    </message>
    <message>
        <location filename="../app/widgets/DecimalEdit.cpp" line="57"/>
        <source>Unclear: %1 or %2?</source>
        <translation>Unklar: %1 oder %2?</translation>
    </message>
    <message numerus="yes">
        <location filename="../app/widgets/DecimalEdit.cpp" line="61"/>
        <source>At most %n decimals</source>
        <translation>
            <numerusform>Höchstens %n Dezimalstelle</numerusform>
            <numerusform>Höchstens %n Dezimalstellen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/widgets/DecimalEdit.cpp" line="63"/>
        <source>Check the separators</source>
        <translation>Prüfen Sie die Trennzeichen</translation>
    </message>
    <message>
        <location filename="../app/widgets/DecimalEdit.cpp" line="65"/>
        <source>Too large</source>
        <translation>Zu groß</translation>
    </message>
    <message>
        <location filename="../app/widgets/DecimalEdit.cpp" line="69"/>
        <source>Not a number</source>
        <translation>Keine Zahl</translation>
    </message>
</context>
<context>
    <name>CDesktopReportPrompts</name>
    <message numerus="yes">
        <location filename="../app/ReportPrompts.cpp" line="56"/>
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../app/ReportPrompts.cpp" line="59"/>
        <source>Some entries of the address book could not be read and are left out:</source>
        <translation>Einige Einträge des Adressbuchs konnten nicht gelesen werden und werden ausgelassen:</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <location filename="../app/DocumentCommands.cpp" line="51"/>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
</context>
<context>
    <name>CDocumentLauncher</name>
    <message>
        <location filename="../app/DocumentLauncher.cpp" line="76"/>
        <source>The desktop has no application for this kind of file, or it could not be started.</source>
        <translation>Die Arbeitsumgebung kennt kein Programm für diese Art von Datei, oder es ließ sich nicht starten.</translation>
    </message>
    <message>
        <location filename="../app/DocumentLauncher.cpp" line="78"/>
        <source>&apos;%1&apos; could not be opened.
%2</source>
        <translation>„%1“ konnte nicht geöffnet werden.
%2</translation>
    </message>
</context>
<context>
    <name>CEditionProfile</name>
    <message>
        <location filename="../app/EditionProfile.cpp" line="15"/>
        <source>&amp;Reports</source>
        <translation>&amp;Berichte</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="16"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="17"/>
        <source>&amp;Edit Template</source>
        <translation>Vorlage &amp;bearbeiten</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="18"/>
        <source>&amp;Delete Template</source>
        <translation>Vorlage &amp;löschen</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="31"/>
        <source>About Lexitally</source>
        <translation>Über Lexitally</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="44"/>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="45"/>
        <source>Powered by Northgate Software</source>
        <translation>Ein Programm von Northgate Software</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="47"/>
        <source>Based on Lexitally technology</source>
        <translation>Beruht auf der Technik von Lexitally</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="77"/>
        <location filename="../app/EditionProfile.cpp" line="100"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="80"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="81"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="84"/>
        <location filename="../app/EditionProfile.cpp" line="101"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="86"/>
        <location filename="../app/EditionProfile.cpp" line="102"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="91"/>
        <source>Drop files or folders here, paste them (Ctrl+V), or use Add (Ctrl+O).</source>
        <translation>Dateien oder Ordner hierher ziehen, einfügen (Strg+V) oder Hinzufügen verwenden (Strg+O).</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="92"/>
        <source>&amp;About Lexitally...</source>
        <translation>&amp;Über Lexitally...</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="111"/>
        <source>Drop files or folders here, or use Add.</source>
        <translation>Dateien oder Ordner hierher ziehen oder Hinzufügen verwenden.</translation>
    </message>
    <message>
        <location filename="../app/EditionProfile.cpp" line="114"/>
        <source>&amp;About Verbalis...</source>
        <translation>&amp;Über Verbalis...</translation>
    </message>
</context>
<context>
    <name>CFileListPrinter</name>
    <message>
        <location filename="../app/FileListPrinter.cpp" line="26"/>
        <source>Totals (1 file)</source>
        <translation>Summen (1 Datei)</translation>
    </message>
    <message>
        <location filename="../app/FileListPrinter.cpp" line="27"/>
        <source>Totals (%1 files)</source>
        <translation>Summen (%1 Dateien)</translation>
    </message>
    <message>
        <location filename="../app/FileListPrinter.cpp" line="136"/>
        <source>File list</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <location filename="../app/FileListPrinter.cpp" line="140"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>CFileUploadSource</name>
    <message>
        <location filename="../quote/FtpTransferSource.cpp" line="32"/>
        <source>The file &apos;%1&apos; could not be opened: %2.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location filename="../quote/FtpTransferSource.cpp" line="58"/>
        <source>The file &apos;%1&apos; could not be read: %2.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>CFrameStatusBar</name>
    <message>
        <location filename="../app/FrameStatusBar.cpp" line="19"/>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>CFtpServerDlg</name>
    <message>
        <location filename="../app/dialogs/FtpServerDlg.cpp" line="41"/>
        <source>FTP Server</source>
        <translation>FTP-Server</translation>
    </message>
    <message>
        <location filename="../app/dialogs/FtpServerDlg.cpp" line="55"/>
        <source>Enter the server&apos;s address as four numbers from 0 to 255, such as 192.0.2.10.</source>
        <translation>Geben Sie die Adresse des Servers als vier Zahlen von 0 bis 255 ein, etwa 192.0.2.10.</translation>
    </message>
</context>
<context>
    <name>CFtpSession</name>
    <message>
        <location filename="../quote/FtpSession.cpp" line="52"/>
        <source>The network library could not be started.</source>
        <translation>Die Netzwerkbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../quote/FtpSession.cpp" line="55"/>
        <source>No FTP server has been set. Enter the address that the agency gave you with Tools &gt; FTP Server...</source>
        <translation>Es ist kein FTP-Server eingestellt. Geben Sie die Adresse, die Ihnen die Agentur genannt hat, unter Extras &gt; FTP-Server... ein</translation>
    </message>
    <message>
        <location filename="../quote/FtpSession.cpp" line="111"/>
        <source>The file &apos;%1&apos; was not found on the server.</source>
        <translation>Die Datei &apos;%1&apos; wurde auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../quote/FtpSession.cpp" line="115"/>
        <source>The file &apos;%1&apos; is too large to be received.</source>
        <translation>Die Datei &apos;%1&apos; ist zu groß, um empfangen zu werden.</translation>
    </message>
    <message>
        <location filename="../quote/FtpSession.cpp" line="119"/>
        <source>The FTP server %1 could not be reached: %2.</source>
        <translation>Der FTP-Server %1 ist nicht erreichbar: %2.</translation>
    </message>
    <message>
        <location filename="../quote/FtpSession.cpp" line="124"/>
        <source>The FTP transfer failed: %1.</source>
        <translation>Die FTP-Übertragung ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <location filename="../quote/FtpSession.cpp" line="131"/>
        <source>A remote name may not hold a line break.</source>
        <translation>Ein Name auf dem Server darf keinen Zeilenumbruch enthalten.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../app/MainFrame.cpp" line="96"/>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location filename="../app/MainFrame.cpp" line="111"/>
        <source>Stop counting (Esc)</source>
        <translation>Zählen anhalten (Esc)</translation>
    </message>
    <message>
        <location filename="../app/MainFrame.cpp" line="157"/>
        <source>Counting...</source>
        <translation>Zählen...</translation>
    </message>
    <message>
        <location filename="../app/MainFrame.cpp" line="161"/>
        <source>Counted %1 of %2 files</source>
        <translation>%1 von %2 Dateien gezählt</translation>
    </message>
    <message>
        <location filename="../app/MainFrame.cpp" line="189"/>
        <source>The file list is empty: add the files to analyse first.</source>
        <translation>Die Dateiliste ist leer: Fügen Sie zuerst die zu analysierenden Dateien hinzu.</translation>
    </message>
    <message>
        <location filename="../app/MainFrame.cpp" line="290"/>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../app/MainFrame.cpp" line="314"/>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
</context>
<context>
    <name>CMatchWeightsDlg</name>
    <message>
        <location filename="../app/dialogs/MatchWeightsDlg.cpp" line="12"/>
        <source>Match Weights</source>
        <translation>Trefferwertung</translation>
    </message>
    <message>
        <location filename="../app/dialogs/MatchWeightsDlg.cpp" line="44"/>
        <source>The match weights could not be stored.</source>
        <translation>Die Trefferwertung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CNewTemplateWizard</name>
    <message>
        <location filename="../app/dialogs/NewTemplateWizard.cpp" line="8"/>
        <source>New Report Template</source>
        <translation>Neue Berichtsvorlage</translation>
    </message>
    <message>
        <location filename="../app/dialogs/NewTemplateWizard.cpp" line="15"/>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/NewTemplateWizard.cpp" line="16"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <location filename="../app/dialogs/OptionsDlg.cpp" line="23"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/OptionsDlg.cpp" line="37"/>
        <source>Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/OptionsDlg.cpp" line="39"/>
        <source>Include text excluded by Microsoft, e.g. text boxes.</source>
        <translation>Von Microsoft ausgelassenen Text mitzählen, z. B. Textfelder.</translation>
    </message>
    <message>
        <location filename="../app/dialogs/OptionsDlg.cpp" line="40"/>
        <source>Include spaces in character count.</source>
        <translation>Leerzeichen bei den Zeichen mitzählen.</translation>
    </message>
    <message>
        <location filename="../app/dialogs/OptionsDlg.cpp" line="44"/>
        <source>Characters per line.</source>
        <translation>Zeichen pro Zeile.</translation>
    </message>
    <message>
        <location filename="../app/dialogs/OptionsDlg.cpp" line="58"/>
        <source>Counts to include in clipboard and file list</source>
        <translation>Zahlen in Zwischenablage und Dateiliste</translation>
    </message>
    <message>
        <location filename="../app/dialogs/OptionsDlg.cpp" line="59"/>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location filename="../app/dialogs/OptionsDlg.cpp" line="60"/>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/OptionsDlg.cpp" line="61"/>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
</context>
<context>
    <name>CProblemsList</name>
    <message>
        <location filename="../app/ProblemsList.cpp" line="31"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="33"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="33"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="33"/>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>CQuoteNumberDlg</name>
    <message>
        <location filename="../app/dialogs/QuoteNumberDlg.cpp" line="17"/>
        <source>Previous Quote Number</source>
        <translation>Frühere Angebotsnummer</translation>
    </message>
    <message>
        <location filename="../app/dialogs/QuoteNumberDlg.cpp" line="23"/>
        <source>Quote number</source>
        <translation>Angebotsnummer</translation>
    </message>
</context>
<context>
    <name>CQuoteRequest</name>
    <message>
        <location filename="../quote/QuoteRequest.cpp" line="60"/>
        <source>The network library could not be started.</source>
        <translation>Die Netzwerkbibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../quote/QuoteRequest.cpp" line="87"/>
        <source>The web script %1 did not take the quote request (HTTP status %2).</source>
        <translation>Das Web-Skript %1 hat die Angebotsanfrage nicht angenommen (HTTP-Status %2).</translation>
    </message>
    <message>
        <location filename="../quote/QuoteRequest.cpp" line="93"/>
        <source>The quote request could not be sent to %1: %2.</source>
        <translation>Die Angebotsanfrage konnte nicht an %1 gesendet werden: %2.</translation>
    </message>
</context>
<context>
    <name>CQuoteWindow</name>
    <message>
        <location filename="../app/QuoteWindow.cpp" line="83"/>
        <source>No web browser could be started. Open this address to see the quote:
%1</source>
        <translation>Es ließ sich kein Webbrowser starten. Öffnen Sie diese Adresse, um das Angebot zu sehen:
%1</translation>
    </message>
</context>
<context>
    <name>CReferenceView</name>
    <message>
        <location filename="../app/ReferenceView.cpp" line="22"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>CReportCommand</name>
    <message>
        <location filename="../app/ReportCommand.cpp" line="67"/>
        <source>The report could not be made from the template &apos;%1&apos;.
%2</source>
        <translation>Aus der Vorlage &apos;%1&apos; konnte kein Bericht erstellt werden.
%2</translation>
    </message>
    <message>
        <location filename="../app/ReportCommand.cpp" line="71"/>
        <source>The report could not be made from the template &apos;%1&apos; (error %2).</source>
        <translation>Aus der Vorlage &apos;%1&apos; konnte kein Bericht erstellt werden (Fehler %2).</translation>
    </message>
    <message>
        <location filename="../app/ReportCommand.cpp" line="83"/>
        <source>The report could not be saved as &apos;%1&apos;.
%2</source>
        <translation>Der Bericht konnte nicht als &apos;%1&apos; gespeichert werden.
%2</translation>
    </message>
    <message>
        <location filename="../app/ReportCommand.cpp" line="90"/>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <location filename="../app/ReportCommand.cpp" line="92"/>
        <source>Word documents (*.docx)</source>
        <translation>Word-Dokumente (*.docx)</translation>
    </message>
</context>
<context>
    <name>CReportTemplateCommands</name>
    <message>
        <location filename="../app/ReportTemplateCommands.cpp" line="23"/>
        <source>The word processor failed (error 0x%1).</source>
        <translation>Die Textverarbeitung meldete einen Fehler (Fehler 0x%1).</translation>
    </message>
    <message>
        <location filename="../app/ReportTemplateCommands.cpp" line="86"/>
        <source>Delete report template &apos;%1&apos; for good?</source>
        <translation>Die Berichtsvorlage „%1“ endgültig löschen?</translation>
    </message>
    <message>
        <location filename="../app/ReportTemplateCommands.cpp" line="88"/>
        <source>%1 cannot be moved to the trash: its file system has none.</source>
        <translation>%1 kann nicht in den Papierkorb verschoben werden: Das Dateisystem hat keinen.</translation>
    </message>
</context>
<context>
    <name>CReportTemplateWiz1</name>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="17"/>
        <source>Report template</source>
        <translation>Berichtsvorlage</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="18"/>
        <source>The new template is made from the default template and opens in your word processor.</source>
        <translation>Die neue Vorlage entsteht aus der Standardvorlage und öffnet sich in Ihrer Textverarbeitung.</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="26"/>
        <source>Report template &amp;name:</source>
        <translation>&amp;Name der Berichtsvorlage:</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="28"/>
        <source>Include &amp;Costs per file</source>
        <translation>&amp;Kosten je Datei aufnehmen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="30"/>
        <source>Include C&amp;ounts per file</source>
        <translation>&amp;Zählergebnisse je Datei aufnehmen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="33"/>
        <source>Costs and Counts based on</source>
        <translation>Kosten und Zählergebnisse bezogen auf</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="34"/>
        <source>&amp;Words</source>
        <translation>&amp;Wörter</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="36"/>
        <source>C&amp;haracters</source>
        <translation>Ze&amp;ichen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="38"/>
        <source>&amp;Lines</source>
        <translation>Zei&amp;len</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="65"/>
        <source>Enter a name for the report template.</source>
        <translation>Geben Sie einen Namen für die Berichtsvorlage ein.</translation>
    </message>
    <message>
        <location filename="../app/dialogs/ReportTemplateWiz1.cpp" line="68"/>
        <source>There is already a report template named &apos;%1&apos;. Choose another name.</source>
        <translation>Es gibt bereits eine Berichtsvorlage namens „%1“. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>CReportTemplates</name>
    <message>
        <location filename="../reports/ReportTemplates.cpp" line="51"/>
        <source>The report template name must not be longer than %1 characters.</source>
        <translation>Der Name der Berichtsvorlage darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <location filename="../reports/ReportTemplates.cpp" line="58"/>
        <source>The report template name must not be &apos;%1&apos;.</source>
        <translation>Der Name der Berichtsvorlage darf nicht „%1“ sein.</translation>
    </message>
    <message>
        <location filename="../reports/ReportTemplates.cpp" line="103"/>
        <source>Report template &apos;%1&apos; could not be deleted.
%2</source>
        <translation>Die Berichtsvorlage „%1“ konnte nicht gelöscht werden.
%2</translation>
    </message>
    <message>
        <location filename="../reports/ReportTemplates.cpp" line="106"/>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>CReportsMenu</name>
    <message>
        <location filename="../app/ReportsMenu.cpp" line="54"/>
        <source>(no templates)</source>
        <translation>(keine Vorlagen)</translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <location filename="../app/dialogs/TipDlg.cpp" line="20"/>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <location filename="../app/dialogs/TipDlg.cpp" line="25"/>
        <source>&amp;Show Tips on StartUp</source>
        <translation>Tipps beim &amp;Start anzeigen</translation>
    </message>
    <message>
        <location filename="../app/dialogs/TipDlg.cpp" line="28"/>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <location filename="../app/dialogs/TipDlg.cpp" line="31"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>CVCardReader</name>
    <message>
        <location filename="../reports/VCardReader.cpp" line="177"/>
        <location filename="../reports/VCardReader.cpp" line="203"/>
        <source>card has no END:VCARD; left out</source>
        <translation>Karte ohne END:VCARD; ausgelassen</translation>
    </message>
    <message>
        <location filename="../reports/VCardReader.cpp" line="183"/>
        <source>END:VCARD without BEGIN:VCARD</source>
        <translation>END:VCARD ohne BEGIN:VCARD</translation>
    </message>
    <message>
        <location filename="../reports/VCardReader.cpp" line="191"/>
        <source>text outside a card</source>
        <translation>Text außerhalb einer Karte</translation>
    </message>
    <message>
        <location filename="../reports/VCardReader.cpp" line="195"/>
        <source>not a property line; card left out</source>
        <translation>keine Eigenschaftszeile; Karte ausgelassen</translation>
    </message>
</context>
<context>
    <name>CYesNoAllDlg</name>
    <message>
        <location filename="../app/dialogs/YesNoAllDlg.cpp" line="31"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../app/dialogs/YesNoAllDlg.cpp" line="32"/>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <location filename="../app/dialogs/YesNoAllDlg.cpp" line="33"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../app/dialogs/YesNoAllDlg.cpp" line="34"/>
        <source>No to All</source>
        <translation>Nein, keine</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../app/Commands.cpp" line="17"/>
        <source>&amp;Tip of the Day...</source>
        <translation>&amp;Tipp des Tages...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="18"/>
        <source>Open Folder in File &amp;Manager</source>
        <translation>Ordner im &amp;Dateimanager öffnen</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="20"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="21"/>
        <source>Re&amp;count</source>
        <translation>&amp;Neu zählen</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="22"/>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="23"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="24"/>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="25"/>
        <source>&amp;Costs...</source>
        <translation>&amp;Kosten...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="26"/>
        <source>Add &amp;Folder...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="27"/>
        <source>Request new &amp;quote</source>
        <translation>Neues &amp;Angebot anfordern</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="28"/>
        <source>&amp;FTP Server...</source>
        <translation>&amp;FTP-Server...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="29"/>
        <source>Check &amp;previous quote</source>
        <translation>&amp;Früheres Angebot prüfen</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="31"/>
        <source>&amp;Upload Files</source>
        <translation>Dateien &amp;hochladen</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="34"/>
        <source>New &amp;Template...</source>
        <translation>Neue &amp;Vorlage...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="32"/>
        <source>&amp;Analysis...</source>
        <translation>&amp;Analyse...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="35"/>
        <source>&amp;Remove All</source>
        <translation>&amp;Alle entfernen</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="33"/>
        <source>&amp;Match Weights...</source>
        <translation>&amp;Trefferwertung...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="36"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="37"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="38"/>
        <source>&amp;Copy File List</source>
        <translation>Dateiliste &amp;kopieren</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="39"/>
        <source>Cu&amp;t File List</source>
        <translation>Dateiliste &amp;ausschneiden</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="40"/>
        <source>&amp;Paste Files</source>
        <translation>Dateien &amp;einfügen</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="41"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="43"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="44"/>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="45"/>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../app/Commands.cpp" line="46"/>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
</context>
<context>
    <name>DocumentError</name>
    <message>
        <location filename="../engine/cfb/CompoundFile.cpp" line="34"/>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location filename="../engine/cfb/CompoundFile.cpp" line="37"/>
        <source>The file is not a compound document (an Office 97-2003 file).</source>
        <translation>Die Datei ist kein Verbunddokument (keine Office-97-2003-Datei).</translation>
    </message>
    <message>
        <location filename="../engine/cfb/CompoundFile.cpp" line="200"/>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../engine/cfb/CompoundFile.cpp" line="202"/>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <location filename="../engine/cfb/CompoundFileWriter.cpp" line="152"/>
        <source>A stream cannot hold other streams.</source>
        <translation>Ein Datenstrom kann keine anderen Datenströme enthalten.</translation>
    </message>
    <message>
        <location filename="../engine/cfb/OleObject.cpp" line="18"/>
        <source>The object&apos;s class name is damaged.</source>
        <translation>Der Klassenname des Objekts ist beschädigt.</translation>
    </message>
    <message>
        <location filename="../engine/doc/DocReader.cpp" line="140"/>
        <location filename="../engine/doc/Fib.cpp" line="54"/>
        <source>The file is not a Word document.</source>
        <translation>Die Datei ist kein Word-Dokument.</translation>
    </message>
    <message>
        <location filename="../engine/doc/Fib.cpp" line="58"/>
        <location filename="../engine/doc/Fib.cpp" line="88"/>
        <location filename="../engine/odt/OdfPackage.cpp" line="11"/>
        <location filename="../engine/package/ZipArchive.cpp" line="294"/>
        <source>The document is encrypted.</source>
        <translation>Das Dokument ist verschlüsselt.</translation>
    </message>
    <message>
        <location filename="../engine/docx/DocxReader.cpp" line="106"/>
        <source>The document is damaged (its main document part is missing).</source>
        <translation>Das Dokument ist beschädigt (sein Hauptteil fehlt).</translation>
    </message>
    <message>
        <location filename="../engine/docx/DocxReader.cpp" line="138"/>
        <source>The document is not a word-processing package (it is a compound file).</source>
        <translation>Das Dokument ist kein Textverarbeitungspaket (es ist eine Verbunddatei).</translation>
    </message>
    <message>
        <location filename="../engine/docx/NestingDepth.cpp" line="9"/>
        <source>The document is nested too deeply (tables or shapes inside each other).</source>
        <translation>Das Dokument ist zu tief verschachtelt (Tabellen oder Formen ineinander).</translation>
    </message>
    <message>
        <location filename="../engine/odt/OdtReader.cpp" line="22"/>
        <source>The document is not an OpenDocument text.</source>
        <translation>Das Dokument ist kein OpenDocument-Text.</translation>
    </message>
    <message>
        <location filename="../engine/odt/OdfContent.cpp" line="51"/>
        <source>The document is damaged (part content.xml is missing).</source>
        <translation>Das Dokument ist beschädigt (der Teil content.xml fehlt).</translation>
    </message>
    <message>
        <location filename="../engine/package/EncryptedPackage.cpp" line="13"/>
        <source>The document is password-protected (encrypted).</source>
        <translation>Das Dokument ist kennwortgeschützt (verschlüsselt).</translation>
    </message>
    <message>
        <location filename="../engine/package/ZipArchive.cpp" line="117"/>
        <source>Out of memory while unpacking the document.</source>
        <translation>Beim Entpacken des Dokuments reichte der Speicher nicht.</translation>
    </message>
    <message>
        <location filename="../engine/package/ZipArchive.cpp" line="256"/>
        <source>The document cannot be opened.</source>
        <translation>Das Dokument kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../engine/package/ZipArchive.cpp" line="259"/>
        <source>The document is too large.</source>
        <translation>Das Dokument ist zu groß.</translation>
    </message>
    <message>
        <location filename="../engine/package/ZipArchive.cpp" line="308"/>
        <source>The document uses an unsupported compression method.</source>
        <translation>Das Dokument verwendet ein nicht unterstütztes Kompressionsverfahren.</translation>
    </message>
    <message>
        <location filename="../engine/package/ZipArchive.cpp" line="149"/>
        <location filename="../engine/package/ZipArchive.cpp" line="333"/>
        <source>The document is too large to unpack.</source>
        <translation>Das Dokument ist zu groß zum Entpacken.</translation>
    </message>
    <message>
        <location filename="../engine/ppt/PersistDirectory.cpp" line="24"/>
        <location filename="../engine/ppt/PersistDirectory.cpp" line="34"/>
        <source>The presentation is encrypted.</source>
        <translation>Die Präsentation ist verschlüsselt.</translation>
    </message>
    <message>
        <location filename="../engine/pptx/PptxReader.cpp" line="42"/>
        <source>The document is damaged (no presentation part).</source>
        <translation>Das Dokument ist beschädigt (kein Präsentationsteil).</translation>
    </message>
    <message>
        <location filename="../engine/rtf/RtfObjectBuilder.cpp" line="32"/>
        <source>An embedded object of the document is too large.</source>
        <translation>Ein eingebettetes Objekt des Dokuments ist zu groß.</translation>
    </message>
    <message>
        <location filename="../engine/rtf/RtfReader.cpp" line="35"/>
        <source>The file is not an RTF document.</source>
        <translation>Die Datei ist kein RTF-Dokument.</translation>
    </message>
    <message>
        <location filename="../engine/rtf/RtfReader.cpp" line="569"/>
        <source>The document holds too many shapes, objects or notes.</source>
        <translation>Das Dokument enthält zu viele Formen, Objekte oder Notizen.</translation>
    </message>
    <message>
        <location filename="../engine/rtf/RtfSectionCollector.cpp" line="22"/>
        <source>The document has too many sections.</source>
        <translation>Das Dokument hat zu viele Abschnitte.</translation>
    </message>
    <message>
        <location filename="../engine/xls/XlsReader.cpp" line="73"/>
        <source>The workbook is encrypted.</source>
        <translation>Die Arbeitsmappe ist verschlüsselt.</translation>
    </message>
    <message>
        <location filename="../engine/xlsx/XlsxReader.cpp" line="93"/>
        <source>The document is damaged (no workbook part).</source>
        <translation>Das Dokument ist beschädigt (kein Arbeitsmappenteil).</translation>
    </message>
    <message>
        <location filename="../engine/wordedit/WordPackageEditor.cpp" line="44"/>
        <location filename="../engine/xml/XmlReading.cpp" line="87"/>
        <source>The document is damaged (elements nested too deeply).</source>
        <translation>Das Dokument ist beschädigt (Elemente zu tief verschachtelt).</translation>
    </message>
    <message>
        <location filename="../office/automation/DocumentOpener.cpp" line="126"/>
        <location filename="../office/automation/EngineSupport.cpp" line="65"/>
        <source>The file&apos;s content is not a document format that Lexitally can read.</source>
        <translation>Der Inhalt der Datei ist kein Dokumentformat, das Lexitally lesen kann.</translation>
    </message>
    <message>
        <location filename="../office/automation/EmbeddedObjectOpener.cpp" line="58"/>
        <source>The embedded object holds no data.</source>
        <translation>Das eingebettete Objekt enthält keine Daten.</translation>
    </message>
    <message>
        <location filename="../office/automation/EmbeddedObjectOpener.cpp" line="49"/>
        <source>The embedded object could not be read.</source>
        <translation>Das eingebettete Objekt konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/EngineSupport.cpp" line="60"/>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/EngineSupport.cpp" line="67"/>
        <source>The file is too large to be read.</source>
        <translation>Die Datei ist zu groß, um gelesen zu werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/EngineSupport.cpp" line="70"/>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/LibreOfficeConverter.cpp" line="46"/>
        <source>The document could not be copied for LibreOffice to convert it.</source>
        <translation>Das Dokument konnte für die Umwandlung durch LibreOffice nicht kopiert werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/LibreOfficeConverter.cpp" line="68"/>
        <source>LibreOffice ended abnormally while converting the document.</source>
        <translation>LibreOffice wurde beim Umwandeln des Dokuments unerwartet beendet.</translation>
    </message>
    <message>
        <location filename="../engine/wordedit/WordField.cpp" line="161"/>
        <source>A field that spans paragraphs or other elements cannot be changed.</source>
        <translation>Ein Feld, das sich über mehrere Absätze oder andere Elemente erstreckt, kann nicht geändert werden.</translation>
    </message>
    <message>
        <location filename="../engine/wordedit/WordPackageEditor.cpp" line="75"/>
        <source>The package has no main document.</source>
        <translation>Das Paket enthält kein Hauptdokument.</translation>
    </message>
    <message>
        <location filename="../engine/wordedit/WordPackageEditor.cpp" line="79"/>
        <source>Only word-processing documents and templates (docx, dotx) can be edited.</source>
        <translation>Nur Textdokumente und Dokumentvorlagen (docx, dotx) können bearbeitet werden.</translation>
    </message>
    <message>
        <location filename="../engine/wordedit/WordPackageEditor.cpp" line="92"/>
        <source>The main document uses a form of markup that cannot be edited.</source>
        <translation>Das Hauptdokument verwendet eine Auszeichnung, die nicht bearbeitet werden kann.</translation>
    </message>
    <message>
        <location filename="../engine/wordedit/DocumentFields.cpp" line="76"/>
        <location filename="../office/automation/WordEngineField.cpp" line="13"/>
        <source>The field is no longer in the document.</source>
        <translation>Das Feld ist nicht mehr im Dokument.</translation>
    </message>
    <message>
        <location filename="../engine/wordedit/EditableDocument.cpp" line="87"/>
        <source>The table row is no longer in the document.</source>
        <translation>Die Tabellenzeile ist nicht mehr im Dokument.</translation>
    </message>
    <message>
        <location filename="../engine/wordedit/EditableDocument.cpp" line="82"/>
        <source>The rows are not next to each other in one table.</source>
        <translation>Die Zeilen liegen nicht nebeneinander in einer Tabelle.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEditSession.cpp" line="39"/>
        <source>The template &apos;%1&apos; does not exist.</source>
        <translation>Die Vorlage „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEditSession.cpp" line="44"/>
        <source>The template &apos;%1&apos; cannot be used: %2</source>
        <translation>Die Vorlage „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEditSession.cpp" line="58"/>
        <location filename="../office/automation/WordEngineDocument.cpp" line="105"/>
        <source>A new empty document cannot be edited.</source>
        <translation>Ein neues leeres Dokument kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEditSession.cpp" line="70"/>
        <source>The document has not been saved yet; it needs a file name (SaveAs).</source>
        <translation>Das Dokument wurde noch nicht gespeichert; es braucht einen Dateinamen (SaveAs).</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEditSession.cpp" line="73"/>
        <source>The document &apos;%1&apos; was opened read-only; it can only be saved under another name.</source>
        <translation>Das Dokument „%1“ wurde schreibgeschützt geöffnet; es kann nur unter einem anderen Namen gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEditSession.cpp" line="81"/>
        <source>The engine saves only documents (12) and templates (14), not format %1.</source>
        <translation>Es werden nur Dokumente (12) und Vorlagen (14) gespeichert, nicht das Format %1.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEngineSelection.cpp" line="11"/>
        <source>Nothing is selected.</source>
        <translation>Nichts ist ausgewählt.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEngineEditRange.cpp" line="30"/>
        <source>The range is not inside a table.</source>
        <translation>Der Bereich liegt in keiner Tabelle.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEngineEditRange.cpp" line="37"/>
        <source>Table rows cannot be given plain text; set their cells&apos; text.</source>
        <translation>Tabellenzeilen nehmen keinen reinen Text an; setzen Sie den Text ihrer Zellen.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEngineEditRange.cpp" line="78"/>
        <source>A range can only be expanded to table rows.</source>
        <translation>Ein Bereich kann nur auf Tabellenzeilen erweitert werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEngineEditRange.cpp" line="100"/>
        <source>Only table rows can be copied with their formatting.</source>
        <translation>Nur Tabellenzeilen können mit ihrer Formatierung kopiert werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEngineEditRange.cpp" line="107"/>
        <source>One table row is copied at a time.</source>
        <translation>Es wird jeweils eine Tabellenzeile kopiert.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEngineEditRange.cpp" line="115"/>
        <source>Cells can only be deleted as entire rows.</source>
        <translation>Zellen können nur als ganze Zeilen gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../office/automation/WordEngineRows.cpp" line="13"/>
        <source>The row to insert before is not of this document.</source>
        <translation>Die Zeile, vor der eingefügt werden soll, gehört nicht zu diesem Dokument.</translation>
    </message>
    <message>
        <location filename="../engine/model/ExpandedText.cpp" line="62"/>
        <source>The document is too large to be counted (its text, with repeated parts, exceeds 128 million characters).</source>
        <translation>Das Dokument ist zu groß, um gezählt zu werden (sein Text mit den wiederholten Teilen übersteigt 128 Millionen Zeichen).</translation>
    </message>
    <message>
        <location filename="../engine/odp/OdpReader.cpp" line="121"/>
        <source>The document is not an OpenDocument presentation.</source>
        <translation>Das Dokument ist keine OpenDocument-Präsentation.</translation>
    </message>
    <message>
        <location filename="../engine/ods/OdsReader.cpp" line="13"/>
        <source>The document is not an OpenDocument spreadsheet.</source>
        <translation>Das Dokument ist keine OpenDocument-Tabelle.</translation>
    </message>
    <message>
        <location filename="../engine/ods/OdsSheetReader.cpp" line="172"/>
        <source>The spreadsheet repeats its cells too often to be counted (more than 4 million copies).</source>
        <translation>Die Tabelle wiederholt ihre Zellen zu oft, um gezählt zu werden (mehr als 4 Millionen Kopien).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/MainFrame.cpp" line="254"/>
        <source>Counting stopped.</source>
        <translation>Zählen angehalten.</translation>
    </message>
    <message>
        <location filename="../app/MainFrame.cpp" line="255"/>
        <source> 1 file found was not counted.</source>
        <translation> 1 gefundene Datei wurde nicht gezählt.</translation>
    </message>
    <message>
        <location filename="../app/MainFrame.cpp" line="256"/>
        <source> %1 files found were not counted.</source>
        <translation> %1 gefundene Dateien wurden nicht gezählt.</translation>
    </message>
    <message>
        <location filename="../app/MainFrame.cpp" line="257"/>
        <source> The rest of the files and folders were not looked at.</source>
        <translation> Die übrigen Dateien und Ordner wurden nicht durchsucht.</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="87"/>
        <source>1 file could not be counted</source>
        <translation>1 Datei konnte nicht gezählt werden</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="88"/>
        <source>%1 files could not be counted</source>
        <translation>%1 Dateien konnten nicht gezählt werden</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="90"/>
        <source>1 folder could not be read</source>
        <translation>1 Ordner konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="91"/>
        <source>%1 folders could not be read</source>
        <translation>%1 Ordner konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="93"/>
        <source>1 file was counted with a warning</source>
        <translation>1 Datei wurde mit einer Warnung gezählt</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="94"/>
        <source>%1 files were counted with warnings</source>
        <translation>%1 Dateien wurden mit Warnungen gezählt</translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="97"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location filename="../app/ProblemsList.cpp" line="98"/>
        <source>; see Problems.</source>
        <translation>; siehe Probleme.</translation>
    </message>
</context>
</TS>
