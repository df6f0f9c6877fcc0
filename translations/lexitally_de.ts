<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddDialogFilters</name>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Presentations</source>
        <translation>Präsentationen</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Web pages</source>
        <translation>Webseiten</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CCostRow</name>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Rate / 1000 words</source>
        <translation>Preis / 1000 Wörter</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Rate / 1000 characters</source>
        <translation>Preis / 1000 Zeichen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Rate / line</source>
        <translation>Preis / Zeile</translation>
    </message>
</context>
<context>
    <name>CCostsDlg</name>
    <message>
        <source>Calculate costs</source>
        <translation>Kosten berechnen</translation>
    </message>
</context>
<context>
    <name>CDecimalEdit</name>
    <message>
        <source>Type a number</source>
        <translation>Geben Sie eine Zahl ein</translation>
    </message>
    <message>
        <source>Unclear: %1 or %2?</source>
        <translation>Unklar: %1 oder %2?</translation>
    </message>
    <message numerus="yes">
        <source>At most %n decimals</source>
        <translation>
            <numerusform>Höchstens %n Dezimalstelle</numerusform>
            <numerusform>Höchstens %n Dezimalstellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Check the separators</source>
        <translation>Prüfen Sie die Trennzeichen</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Zu groß</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Keine Zahl</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
</context>
<context>
    <name>CEditionProfile</name>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Berichte</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit Template</source>
        <translation>Vorlage &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Template</source>
        <translation>Vorlage &amp;löschen</translation>
    </message>
    <message>
        <source>About Lexitally</source>
        <translation>Über Lexitally</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>Support: %1</translation>
    </message>
    <message>
        <source>Powered by Northgate Software</source>
        <translation>Ein Programm von Northgate Software</translation>
    </message>
    <message>
        <source>Based on Lexitally technology</source>
        <translation>Beruht auf der Technik von Lexitally</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Lexitally...</source>
        <translation>&amp;Über Lexitally...</translation>
    </message>
    <message>
        <source>&amp;About Verbalis...</source>
        <translation>&amp;Über Verbalis...</translation>
    </message>
</context>
<context>
    <name>CFrameStatusBar</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stop counting (Esc)</source>
        <translation>Zählen anhalten (Esc)</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Zählen...</translation>
    </message>
    <message>
        <source>Counted %1 of %2 files</source>
        <translation>%1 von %2 Dateien gezählt</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Include text excluded by Microsoft, e.g. text boxes.</source>
        <translation>Von Microsoft ausgelassenen Text mitzählen, z. B. Textfelder.</translation>
    </message>
    <message>
        <source>Include spaces in character count.</source>
        <translation>Leerzeichen bei den Zeichen mitzählen.</translation>
    </message>
    <message>
        <source>Characters per line.</source>
        <translation>Zeichen pro Zeile.</translation>
    </message>
    <message>
        <source>Counts to include in clipboard and file list</source>
        <translation>Zahlen in Zwischenablage und Dateiliste</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>&amp;Show Tips on StartUp</source>
        <translation>Tipps beim &amp;Start anzeigen</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>CYesNoAllDlg</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nein, keine</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Tip of the Day...</source>
        <translation>&amp;Tipp des Tages...</translation>
    </message>
    <message>
        <source>Open Folder in File &amp;Manager</source>
        <translation>Ordner im &amp;Dateimanager öffnen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Re&amp;count</source>
        <translation>&amp;Neu zählen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Costs...</source>
        <translation>&amp;Kosten...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>&amp;Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Request new &amp;quote</source>
        <translation>Neues &amp;Angebot anfordern</translation>
    </message>
    <message>
        <source>&amp;FTP Server...</source>
        <translation>&amp;FTP-Server...</translation>
    </message>
    <message>
        <source>Check &amp;previous quote</source>
        <translation>&amp;Früheres Angebot prüfen</translation>
    </message>
    <message>
        <source>&amp;Upload Files</source>
        <translation>Dateien &amp;hochladen</translation>
    </message>
    <message>
        <source>New &amp;Template...</source>
        <translation>Neue &amp;Vorlage...</translation>
    </message>
    <message>
        <source>&amp;Remove All</source>
        <translation>&amp;Alle entfernen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>&amp;Copy File List</source>
        <translation>Dateiliste &amp;kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t File List</source>
        <translation>Dateiliste &amp;ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste Files</source>
        <translation>Dateien &amp;einfügen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Counting stopped.</source>
        <translation>Zählen angehalten.</translation>
    </message>
    <message>
        <source> 1 file found was not counted.</source>
        <translation> 1 gefundene Datei wurde nicht gezählt.</translation>
    </message>
    <message>
        <source> %1 files found were not counted.</source>
        <translation> %1 gefundene Dateien wurden nicht gezählt.</translation>
    </message>
    <message>
        <source> The rest of the files and folders were not looked at.</source>
        <translation> Die übrigen Dateien und Ordner wurden nicht durchsucht.</translation>
    </message>
</context>
</TS>
