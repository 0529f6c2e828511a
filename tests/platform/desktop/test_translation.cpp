// SPDX-FileCopyrightText: 2026 De kaasmakers <kaasmakers@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which translation the user's languages choose, from the built .qm files.
#include "platform/desktop/translation.h"
#include "support/test_main.h"

#include <QFile>
#include <QTemporaryDir>

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the user's languages in order of preference and the translation expected to
    // be chosen from the built .qm files. An empty result means no translation is installed and
    // the Dutch source text stays. Regional English tags still reach "en" without a plain "en" in
    // the list. Dutch anywhere before English ends the search with nothing. An untranslated
    // language such as French is skipped, so the English after it is chosen.
    void theUsersLanguagesChooseTheTranslation_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("English (US)") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("English (GB), no plain en") << QStringList{"en-GB", "en-Latn-GB"} << "en";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("Dutch") << QStringList{"nl-NL", "nl-Latn-NL", "nl"} << "";
        QTest::newRow("Dutch before English") << QStringList{"nl-BE", "en-US"} << "";
        QTest::newRow("German, untranslated") << QStringList{"de-DE", "de-Latn-DE", "de"} << "";
        QTest::newRow("French, then English") << QStringList{"fr", "fr-FR", "en", "en-US"} << "en";
        QTest::newRow("nothing") << QStringList{} << "";
    }

    void theUsersLanguagesChooseTheTranslation()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        // BKE_TRANSLATIONS_DIR is the folder the build writes its .qm files to, passed in as the
        // only folder to search.
        QCOMPARE(platform::chooseLanguage(languages, {QStringLiteral(BKE_TRANSLATIONS_DIR)}), chosen);
    }

    // A folder without the translation file chooses nothing. A file with the right name but bytes
    // that are no translation makes installTranslation return an empty string, and the text stays
    // untranslated.
    void aFolderWithoutTheFileOrAnUnreadableFileLeavesDutch()
    {
        QCOMPARE(platform::chooseLanguage({QStringLiteral("en-US")}, {QStringLiteral("/nonexistent")}), QString());
        QTemporaryDir broken;
        QFile file(broken.filePath(QStringLiteral("boter-kaas-en-eieren_en.qm")));
        // The file must really be written, so that loading fails on its content and not on a
        // missing file.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("geen vertaling") > 0);
        file.close();
        QCOMPARE(platform::installTranslation({QStringLiteral("en-US")}, {broken.path()}), QString());
        QCOMPARE(QCoreApplication::translate("Outcome", "Het spelletje is afgelopen, Mickey Wint."),
                 QStringLiteral("Het spelletje is afgelopen, Mickey Wint."));
    }

    // Installing English translates the "Outcome" context. A second call for the C locale removes
    // that translator again, so the Dutch source comes back; the earlier translation does not
    // linger.
    void theEnglishTranslationIsInstalledAndReplacedAgain()
    {
        const QStringList folders{QStringLiteral(BKE_TRANSLATIONS_DIR)};
        QCOMPARE(platform::installTranslation({QStringLiteral("en-US")}, folders), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("Outcome", "Het spelletje is afgelopen, Mickey Wint."),
                 QStringLiteral("The game is over, Mickey wins."));
        QCOMPARE(platform::installTranslation({QStringLiteral("C")}, folders), QString());
        QCOMPARE(QCoreApplication::translate("Outcome", "Het spelletje is afgelopen, Mickey Wint."),
                 QStringLiteral("Het spelletje is afgelopen, Mickey Wint."));
    }
};

BKE_TEST_MAIN(TestTranslation)
#include "test_translation.moc"
