#pragma once

#include "model/operator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <set>
#include <string>

// Operator names over every code point that the name key treats apart from a plain letter:
// format characters (Cf) between letters, white space at either end and inside, characters
// whose case folding is another, and marks (Mn, Mc, Me) after a base letter.
inline QStringList namesOverEveryKeyedCodePoint()
{
    QStringList lNames;
    for (uint lCode = 1; lCode <= QChar::LastValidCodePoint; ++lCode) {
        if (QChar::isSurrogate(lCode))
            continue;
        QString lChar;
        if (QChar::requiresSurrogates(lCode))
            lChar = QString(QChar(QChar::highSurrogate(lCode))) + QChar(QChar::lowSurrogate(lCode));
        else
            lChar = QChar(static_cast<char16_t>(lCode));
        const QChar::Category lCategory = QChar::category(lCode);
        if (lCategory == QChar::Other_Format)
            lNames << QStringLiteral("A") + lChar + QStringLiteral("b");
        if (QChar::isSpace(lCode))
            lNames << lChar + QStringLiteral("Sp") + lChar << QStringLiteral("S") + lChar + QStringLiteral("p");
        if (QChar::toCaseFolded(lCode) != lCode)
            lNames << lChar + QStringLiteral("f");
        if (lCategory == QChar::Mark_NonSpacing || lCategory == QChar::Mark_SpacingCombining
            || lCategory == QChar::Mark_Enclosing)
            lNames << QStringLiteral("a") + lChar;
    }
    return lNames;
}

// Adds operators as a desk of an earlier version stored them: the names as given, each with a
// key of its own that is no operator's right key.
inline QString addOperatorsWithStaleKeys(QSqlDatabase aDb, const QStringList &aNames)
{
    QSqlQuery lQuery(aDb);
    lQuery.prepare(QStringLiteral("INSERT INTO operators (name, name_key)"
                                  " SELECT value, 'stale ' || ordinality FROM json_array_elements_text(?::json) WITH ORDINALITY"));
    lQuery.addBindValue(QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(aNames)).toJson(QJsonDocument::Compact)));
    return lQuery.exec() ? QString() : lQuery.lastError().text();
}

// A column read as hexadecimal UTF-8 (pg_catalog.encode(convert_to(..., 'UTF8'), 'hex')), as
// it is stored: QtSql's driver, like QString::fromUtf8, drops a leading U+FEFF.
inline QString exactText(const QVariant &aHex)
{
    return QString::fromUtf8("-" + QByteArray::fromHex(aHex.toByteArray())).mid(1);
}

inline QMap<qlonglong, QString> operatorNames(QSqlDatabase aDb)
{
    QMap<qlonglong, QString> lNames;
    QSqlQuery lQuery(aDb);
    lQuery.exec(QStringLiteral("SELECT operator_id, encode(convert_to(name, 'UTF8'), 'hex') FROM operators"));
    while (lQuery.next())
        lNames[lQuery.value(0).toLongLong()] = exactText(lQuery.value(1));
    return lNames;
}

// What must hold for the operators once the program's keys were given to rows stored before
// (aBefore: their names then, by identifier): every row kept, every key the one the program
// computes and every name visible; a row renamed exactly when its name showed nothing or an
// earlier row's name had its key, to its own name numbered (or "Unnamed operator"), with an
// audit row for the rename. An empty text when all holds, else the first thing that does not.
inline QString keyedAsTheProgramKeysThem(QSqlDatabase aDb, const QMap<qlonglong, QString> &aBefore)
{
    QSqlQuery lQuery(aDb);
    if (!lQuery.exec(QStringLiteral("SELECT operator_id, encode(convert_to(name, 'UTF8'), 'hex'),"
                                    " encode(convert_to(name_key, 'UTF8'), 'hex') FROM operators ORDER BY operator_id")))
        return lQuery.lastError().text();
    QSet<QString> lRenames;
    QSqlQuery lAudit(aDb);
    if (!lAudit.exec(QStringLiteral("SELECT encode(convert_to(value, 'UTF8'), 'hex') FROM audit_log"
                                    " WHERE operator_name = 'System' AND database_response = 'OK'"
                                    " AND value LIKE 'Rename operator %'")))
        return lAudit.lastError().text();
    while (lAudit.next())
        lRenames.insert(exactText(lAudit.value(0)));
    std::set<std::string> lEarlierKeys;
    int lRows = 0;
    while (lQuery.next()) {
        ++lRows;
        const qlonglong lId = lQuery.value(0).toLongLong();
        const QString lName = exactText(lQuery.value(1));
        const QString lWhere = QStringLiteral("operator %1 (%2): ").arg(QString::number(lId), lName);
        if (!aBefore.contains(lId))
            return lWhere + QStringLiteral("not there before");
        const std::string lOld = aBefore.value(lId).toStdString();
        if (exactText(lQuery.value(2)).toStdString() != Veskar::Operator::nameKey(lName.toStdString()))
            return lWhere + QStringLiteral("its key is not the program's");
        if (Veskar::Operator::normalisedName(lName.toStdString()).empty())
            return lWhere + QStringLiteral("shows nothing");
        const bool lToRename = Veskar::Operator::normalisedName(lOld).empty()
                               || !lEarlierKeys.insert(Veskar::Operator::nameKey(lOld)).second;
        if (!lToRename) {
            if (lName != aBefore.value(lId))
                return lWhere + QStringLiteral("renamed although its name was its own");
            continue;
        }
        bool lNumbered = false;
        for (int lNumber = 1; lNumber <= aBefore.size() + 1 && !lNumbered; ++lNumber)
            lNumbered = lName.toStdString() == Veskar::Operator::numberedName(lOld, lNumber);
        if (!lNumbered)
            return lWhere + QStringLiteral("not renamed after its own name");
        if (!lRenames.contains(QStringLiteral("Rename operator %1 to %2").arg(aBefore.value(lId), lName)))
            return lWhere + QStringLiteral("renamed without an audit row");
    }
    return lRows == aBefore.size() ? QString() : QStringLiteral("%1 operators, not %2").arg(lRows).arg(aBefore.size());
}
