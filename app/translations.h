#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The program's catalogue and the toolkit's own (its colour chooser, its
// buttons) for one language. They load before the application object exists,
// so that even what is printed while it is being made can be translated;
// they are installed once it does.
class Translations
{
public:
    // The languages whose catalogues are built into the program.
    static QStringList shipped();

    // `language` is a LanguageChoice answer; empty, English, loads nothing.
    explicit Translations(const QString &language);

    QString language() const { return m_language; }
    // A message in the chosen language, usable before the application exists
    // (when installing a translator is not yet possible); where the catalogue
    // lacks it, as the application's translators have it, or `text` itself.
    QString translate(const char *context, const char *text) const;
    // Puts the catalogues in force and turns the application to the
    // language's writing direction.
    void install();

private:
    QString m_language;
    QTranslator m_program;
    QTranslator m_toolkit;
    bool m_programLoaded = false;
    bool m_toolkitLoaded = false;
};
