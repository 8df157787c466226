/*
 * Formats table names, integers and ORDER BY clauses as SQL text. setDbTableName passes a plain
 * all-lower-case identifier through unchanged and wraps anything else in double quotes.
 * withStableOrder appends the id column to a simple ORDER BY, so that rows with equal keys come
 * back in one fixed order.
 */
#include "model/db_manager.h"

#include "sql_text.h"

#include <cctype>
#include <regex>
#include <sstream>

namespace {

std::string lower(std::string aText)
{
    for (char &lChar : aText)
        lChar = static_cast<char>(std::tolower(static_cast<unsigned char>(lChar)));
    return aText;
}

} // namespace

namespace Veskar {

DbManager::DbManager() = default;

DbManager::~DbManager()
{
    // The manager owns the connection it holds and deletes it.
    delete connection;
}

std::string DbManager::setDbTableName(const std::string &aTableName) const
{
    // Upper-case letters force quoting because PostgreSQL folds unquoted names to lower case, e.g.
    // Patients becomes "Patients".
    bool lPlainLower = isPlainIdentifier(aTableName);
    for (char lChar : aTableName)
        if (lChar >= 'A' && lChar <= 'Z')
            lPlainLower = false;
    if (lPlainLower)
        return aTableName;
    // An embedded double quote is doubled, e.g. a"b becomes "a""b".
    std::string lQuoted = "\"";
    for (char lChar : aTableName) {
        if (lChar == '"')
            lQuoted += '"';
        lQuoted += lChar;
    }
    return lQuoted + "\"";
}

std::string DbManager::setDbFormatField(int64_t aValue) const
{
    return std::to_string(aValue);
}

std::string DbManager::withStableOrder(const std::string &aClause, const std::string &aIdColumn) const
{
    // Keys are plain column names, each optionally followed by ASC or DESC.
    static const std::regex sOrderOnly(
        R"(^\s*order\s+by\s+((?:[a-z_][a-z0-9_]*(?:\s+(?:asc|desc))?\s*,\s*)*[a-z_][a-z0-9_]*(?:\s+(?:asc|desc))?)\s*$)",
        std::regex::icase);
    std::smatch lMatch;
    // A clause holding anything beyond column names with optional ASC or DESC, such as an
    // expression or a LIMIT, is returned unchanged.
    if (!std::regex_match(aClause, lMatch, sOrderOnly))
        return aClause;
    const std::string lKeys = lMatch[1];
    std::string lLastDirection;
    std::size_t lStart = 0;
    // Walks the comma-separated keys. If the id column already appears, compared
    // case-insensitively, the order is already stable and the clause is returned as it is.
    while (lStart <= lKeys.size()) {
        std::size_t lEnd = lKeys.find(',', lStart);
        if (lEnd == std::string::npos)
            lEnd = lKeys.size();
        std::istringstream lKey(lKeys.substr(lStart, lEnd - lStart));
        std::string lColumn;
        lKey >> lColumn >> lLastDirection;
        if (lower(lColumn) == lower(aIdColumn))
            return aClause;
        lStart = lEnd + 1;
    }
    // The id follows in the last key's direction, e.g. "order by name desc" with id patient_id
    // becomes "order by name desc, patient_id DESC".
    return aClause.substr(0, lMatch.position(1) + lMatch.length(1)) + ", " + aIdColumn
           + (lower(lLastDirection) == "desc" ? " DESC" : "");
}

} // namespace Veskar
