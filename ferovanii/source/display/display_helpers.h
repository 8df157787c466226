#pragma once

#include "instrument/e_date.h"
#include "instrument/e_time.h"
#include "model/address.h"
#include "model/model_types.h"
#include "model/result.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <array>

// Display functions and values that several screens share. Texts a user sees are translated
// in the context "Global".

// The kind of user a password is asked for.
enum UserType
{
    UserTypeAdministrator = 0,
    UserTypeTechnician = 1,
    UserTypeExport = 2
};

QString userTypeName(int aUserType);

// "Accept", "Caution", "Reject" or "-": the value of the style sheet's ConfidenceValue
// property, never translated.
QString confidenceLevelString(Veskar::ConfidenceLevel aLevel);
// The same words as shown to the user.
QString confidenceLevelDisplayString(Veskar::ConfidenceLevel aLevel);

// The MP value as shown: its digits as the model gives them, with the decimal sign of
// numberLocale(); "> 0.9" and "-" as translated.
QString mpValueString(const Veskar::Result *aResult, Veskar::MPValueSource aSource, Veskar::Eye aEye);
// The same in aNumbers, numberLocale() as the caller made it once for many values.
QString mpValueString(const Veskar::Result *aResult, Veskar::MPValueSource aSource, Veskar::Eye aEye,
                      const QLocale &aNumbers);

// The locale that numbers on screen and in reports are written in: the one the program's
// language names, not the system's, so that a German screen reads "0,41" beside "> 0,9"
// on any system. CSV files keep the model's own format.
QLocale numberLocale();

// The words every screen that writes shows alike for a refusal that is no fault of its own
// record: another desk holds it (ErrorCodes::InUse), or the database is newer than this
// program (ErrorCodes::DatabaseNewer). aOtherwise for every other code, which the screen
// tells in its own words.
QString writeRefusalText(int aCode, const QString &aOtherwise = QString());

// The address on one line; empty parts leave no gap.
QString addressString(const Veskar::Address &aAddress);

// The short date format of aLocale with its year in four digits: "dd.MM.yyyy" where the
// toolkit's German format is "dd.MM.yy", "M/d/yyyy" for US English. The locale's order,
// separators and quoted text stay as they are. Every date a screen shows or a report prints
// in a short format is written with it: a year of birth must never be read as a century off.
QString shortDateFormat(const QLocale &aLocale = QLocale::system());
// The same followed by aLocale's short time format, for a date with its time.
QString shortDateTimeFormat(const QLocale &aLocale = QLocale::system());
// aDate written in shortDateFormat(aLocale).
QString shortDateText(const QDate &aDate, const QLocale &aLocale = QLocale::system());

QTime toQTime(const Veskar::ETime &aTime);
QDate toQDate(const Veskar::EDate &aDate);
Veskar::EDate toEDate(const QDate &aDate);

// Whole years since aDateOfBirth today; false (and aAge untouched) for an invalid date, and
// false when the age is not above 0.
bool ageInYears(const QDate &aDateOfBirth, int &aAge);
bool ageInYears(const QDate &aDateOfBirth, int &aAge, const QDate &aToday);

// Time of day of a newly set-up backup schedule.
extern const QTime defaultBackupTime;
// Testing-screen plot, by curve type 0 to 3: curves, symbol outlines, and the light shades.
extern const std::array<QColor, 4> plotCurveColours;
extern const std::array<QColor, 4> plotSymbolColours;
extern const std::array<QColor, 4> plotLightColours;
// Reports plot curves.
extern const std::array<QColor, 3> reportsPlotColours;
// Font family of printed reports.
extern const QString reportFontFamily;
