/*
 * Shared display helpers: translated names for user types, refusal codes and confidence levels,
 * the number locale and the MP value text built on it, one-line addresses, short date formats with
 * a four-digit year, conversions between the toolkit's and the instrument's date and time types,
 * age in years, and shared colours and defaults. Both confidence-word functions go through one
 * mapping, so the untranslated style-sheet word and the word shown to the user always agree.
 * mpValueString takes its decimal sign from numberLocale.
 */
#include "display/display_helpers.h"

#include "model/model.h"

#include <QCoreApplication>

// BackupSchedule's constructor and load() fall back to this time.
const QTime defaultBackupTime(16, 0, 0, 0);
const std::array<QColor, 4> plotCurveColours = {QColor(Qt::darkBlue), QColor(Qt::darkGray), QColor(Qt::darkRed),
                                                QColor(Qt::darkGreen)};
const std::array<QColor, 4> plotSymbolColours = {QColor(Qt::black), QColor(Qt::black), QColor(Qt::black),
                                                 QColor(Qt::black)};
const std::array<QColor, 4> plotLightColours = {QColor(QStringLiteral("#a1a3ff")), QColor(QStringLiteral("#c0c0c0")),
                                                QColor(QStringLiteral("#ff6767")), QColor(QStringLiteral("#65e965"))};
const std::array<QColor, 3> reportsPlotColours = {QColor(Qt::darkCyan), QColor(Qt::darkRed), QColor(Qt::darkMagenta)};
const QString reportFontFamily = QStringLiteral("Segoe UI");

QString userTypeName(int aUserType)
{
    switch (aUserType) {
    case UserTypeAdministrator:
        return QCoreApplication::translate("Global", "Administrator", "Administrator user type");
    case UserTypeTechnician:
        return QCoreApplication::translate("Global", "Technician", "Technician user type");
    case UserTypeExport:
        return QCoreApplication::translate("Global", "Export", "Export results table user type");
    // Any other number gives an empty name.
    default:
        return QString();
    }
}

QString writeRefusalText(int aCode, const QString &aOtherwise)
{
    switch (aCode) {
    case Veskar::ErrorCodes::InUse:
        return QCoreApplication::translate("Global", "The record is in use at another desk; try again",
                                           "Message when another desk holds the record being saved");
    case Veskar::ErrorCodes::DatabaseNewer:
        return QCoreApplication::translate("Global",
                                           "This database was updated by a newer version of the program; close the "
                                           "program and update it.",
                                           "Message when the database is of a newer program version than this one");
    // Every code other than the two gives aOtherwise unchanged, which is empty by default.
    default:
        return aOtherwise;
    }
}

namespace {
enum ConfidenceWord
{
    WordNone,
    WordAccept,
    WordCaution,
    WordReject
};

// Levels 1 and 9 map to accept; 3, 4 and 7 to caution; 5, 6 and 8 to reject. Any other level, such
// as 0 or 2, maps to no word and is shown as "-".
ConfidenceWord confidenceWord(int aLevel)
{
    switch (aLevel) {
    case 1:
    case 9:
        return WordAccept;
    case 3:
    case 4:
    case 7:
        return WordCaution;
    case 5:
    case 6:
    case 8:
        return WordReject;
    default:
        return WordNone;
    }
}
} // namespace

QString confidenceLevelString(Veskar::ConfidenceLevel aLevel)
{
    switch (confidenceWord(aLevel)) {
    case WordAccept:
        return QStringLiteral("Accept");
    case WordCaution:
        return QStringLiteral("Caution");
    case WordReject:
        return QStringLiteral("Reject");
    default:
        return QStringLiteral("-");
    }
}

QString confidenceLevelDisplayString(Veskar::ConfidenceLevel aLevel)
{
    switch (confidenceWord(aLevel)) {
    case WordAccept:
        return QCoreApplication::translate("Global", "Accept",
                                           "Confidence Level String for accepted results (Imperative Mood Verb)");
    case WordCaution:
        return QCoreApplication::translate("Global", "Caution",
                                           "Confidence Level String for caution results (Imperative Mood Verb)");
    case WordReject:
        return QCoreApplication::translate("Global", "Reject",
                                           "Confidence Level string for rejected results (Imperative Mood Verb)");
    default:
        return QStringLiteral("-");
    }
}

QString mpValueString(const Veskar::Result *aResult, Veskar::MPValueSource aSource, Veskar::Eye aEye)
{
    return mpValueString(aResult, aSource, aEye, numberLocale());
}

QString mpValueString(const Veskar::Result *aResult, Veskar::MPValueSource aSource, Veskar::Eye aEye,
                      const QLocale &aNumbers)
{
    // The model writes these words into its text; a translation may replace them.
    static const std::string sHigh = QT_TRANSLATE_NOOP("Global", "> 0.9");
    static const std::string sNone = QT_TRANSLATE_NOOP("Global", "-");
    const std::string lText = Veskar::Model::instance()->getMpValueString(aSource, aResult, aEye, sHigh, sNone);
    // A word is matched as the model gave it and only then translated; anything else is treated as
    // a number.
    if (lText == sHigh || lText == sNone)
        return QCoreApplication::translate("Global", lText.c_str());
    const QString lNumber = QString::fromStdString(lText);
    bool lOk = false;
    // Read with the C locale, as the model writes a point. Text that is not a number comes back as
    // it is.
    const double lValue = QLocale::c().toDouble(lNumber, &lOk);
    if (!lOk)
        return lNumber;
    const int lPoint = lNumber.indexOf(QLatin1Char('.'));
    // Keeps the model's count of decimals: "0.41" has its point at index 1 of 4 characters, so it
    // keeps 2 decimals and gives "0,41" in de_DE. A number without a point keeps none.
    return aNumbers.toString(lValue, 'f', lPoint < 0 ? 0 : lNumber.size() - lPoint - 1);
}

QLocale numberLocale()
{
    //: The locale of this translation, as language_COUNTRY ("de_DE"): numbers are shown with its decimal sign
    QLocale lLocale(QCoreApplication::translate("Global", "en_GB", "Locale of the numbers shown"));
    // No thousands separator, so 1234.5 reads "1234,5" in de_DE rather than "1.234,5".
    lLocale.setNumberOptions(QLocale::OmitGroupSeparator);
    return lLocale;
}

QString addressString(const Veskar::Address &aAddress)
{
    const QString lLine1 = QString::fromStdString(aAddress.addressLine1());
    const QString lLine2 = QString::fromStdString(aAddress.addressLine2());
    const QString lCity = QString::fromStdString(aAddress.city());
    const QString lProvince = QString::fromStdString(aAddress.province());
    const QString lZip = QString::fromStdString(aAddress.zip());
    // A space goes only before a part that has text.
    const auto lGap = [](const QString &aPart) { return aPart.isEmpty() ? QString() : QStringLiteral(" "); };

    // Each later part takes its gap and its text as a pair of placeholders. Parts A, empty and C,
    // with the rest empty, give "A C". A translation may reorder the nine placeholders.
    return QCoreApplication::translate("Global", "%1%2%3%4%5%6%7%8%9",
                                       "Address line1, address line2, city, province,zip")
        .arg(lLine1, lGap(lLine2), lLine2, lGap(lCity), lCity, lGap(lProvince), lProvince, lGap(lZip), lZip);
}

QString shortDateFormat(const QLocale &aLocale)
{
    const QString lFormat = aLocale.dateFormat(QLocale::ShortFormat);
    QString lWide;
    lWide.reserve(lFormat.size() + 2);
    bool lQuoted = false;
    // Walks the format once, copying each character, except that runs of y outside quotes are
    // widened.
    for (int i = 0; i < lFormat.size();) {
        const QChar lChar = lFormat.at(i);
        if (lChar == QLatin1Char('\'')) {
            // A doubled quote toggles twice, so it needs no case of its own.
            lQuoted = !lQuoted;
        } else if (!lQuoted && lChar == QLatin1Char('y')) {
            int lEnd = i;
            while (lEnd < lFormat.size() && lFormat.at(lEnd) == QLatin1Char('y'))
                ++lEnd;
            // The toolkit reads "yy" as the two-digit year ("yyy" as that and a letter y) and
            // a single y as plain text; four and more already give the whole year.
            const int lLength = lEnd - i;
            // Traced: "dd.MM.yy" gives "dd.MM.yyyy", and "yyy" gives "yyyy" followed by its extra
            // y. A single "y" and "yyyy" are copied as they are.
            if (lLength == 2 || lLength == 3)
                lWide += QStringLiteral("yyyy") + lFormat.mid(i + 2, lLength - 2);
            else
                lWide += lFormat.mid(i, lLength);
            // Skips the whole run, so that it is never read again one y at a time.
            i = lEnd;
            continue;
        }
        lWide += lChar;
        ++i;
    }
    return lWide;
}

QString shortDateTimeFormat(const QLocale &aLocale)
{
    return shortDateFormat(aLocale) + QLatin1Char(' ') + aLocale.timeFormat(QLocale::ShortFormat);
}

QString shortDateText(const QDate &aDate, const QLocale &aLocale)
{
    return aLocale.toString(aDate, shortDateFormat(aLocale));
}

QTime toQTime(const Veskar::ETime &aTime)
{
    // Milliseconds are always 0.
    return QTime(aTime.hour(), aTime.minute(), aTime.second(), 0);
}

QDate toQDate(const Veskar::EDate &aDate)
{
    return QDate(aDate.year(), aDate.month(), aDate.day());
}

Veskar::EDate toEDate(const QDate &aDate)
{
    // An invalid date gives 0 for the year, month and day.
    if (!aDate.isValid())
        return Veskar::EDate(0, 0, 0, false);
    return Veskar::EDate(uint16_t(aDate.year()), uint16_t(aDate.month()), uint16_t(aDate.day()), false);
}

bool ageInYears(const QDate &aDateOfBirth, int &aAge)
{
    // Today is the system's current date, not the backup environment's clock.
    return ageInYears(aDateOfBirth, aAge, QDate::currentDate());
}

bool ageInYears(const QDate &aDateOfBirth, int &aAge, const QDate &aToday)
{
    if (!aDateOfBirth.isValid() || !aToday.isValid())
        return false;

    int lAge = aToday.year() - aDateOfBirth.year();
    // Compared by month and day, so that someone born on 29 February turns a year older on
    // 1 March in years without that day, not on 1 January.
    const int lToday = aToday.month() * 100 + aToday.day();
    // Encoded as month × 100 + day. Today, 14 August, is 814 and a 15 August birthday is 815, so
    // for someone born on 15 August 1980, the age on 14 August 2020 is 40 − 1 = 39.
    const int lBirthday = aDateOfBirth.month() * 100 + aDateOfBirth.day();
    if (lToday < lBirthday)
        --lAge;
    // aAge is written even when the result is false: a child under one year gets 0.
    aAge = lAge;
    return lAge > 0;
}
