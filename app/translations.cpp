#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

const QString programCatalogues = QStringLiteral(":/i18n");
// Where the Windows program carries the toolkit's catalogues, which it cannot
// count on finding on the user's machine.
const QString embeddedToolkitCatalogues = QStringLiteral(":/qt/translations");

// Only an existing file of exactly this name: QTranslator::load would
// otherwise try shorter names of its own.
bool loadFile(QTranslator &translator, const QString &directory, const QString &fileName)
{
    const QString path = directory + QLatin1Char('/') + fileName;
    return QFileInfo::exists(path) && translator.load(path);
}

} // namespace

QStringList Translations::shipped()
{
    QStringList languages;
    const QString prefix = QStringLiteral("brivanto_");
    const QStringList files = QDir(programCatalogues).entryList({prefix + QLatin1String("*.qm")}, QDir::Files);
    for (const QString &file : files)
        languages << file.mid(prefix.size(), file.size() - prefix.size() - 3);
    return languages;
}

Translations::Translations(const QString &language)
    : m_language(language)
{
    if (language.isEmpty())
        return;
    m_programLoaded = loadFile(m_program, programCatalogues, QStringLiteral("brivanto_%1.qm").arg(language));
    const QString toolkitFile = QStringLiteral("qtbase_%1.qm").arg(language);
    m_toolkitLoaded = loadFile(m_toolkit, embeddedToolkitCatalogues, toolkitFile)
                      || loadFile(m_toolkit, QLibraryInfo::path(QLibraryInfo::TranslationsPath), toolkitFile);
}

QString Translations::translate(const char *context, const char *text) const
{
    const QString translated = m_programLoaded ? m_program.translate(context, text) : QString();
    // Without a catalogue of its own, as the application's translators have
    // it (the text itself while there is no application).
    return translated.isEmpty() ? QCoreApplication::translate(context, text) : translated;
}

void Translations::install()
{
    if (m_toolkitLoaded)
        QCoreApplication::installTranslator(&m_toolkit);
    if (m_programLoaded)
        QCoreApplication::installTranslator(&m_program);
    // The toolkit's Arabic catalogue turns the application right to left by
    // itself; the language decides it here whether or not that catalogue is
    // on the system.
    if (!m_language.isEmpty())
        QGuiApplication::setLayoutDirection(QLocale(m_language).textDirection());
}
