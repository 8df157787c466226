#include "model/db_manager.h"

#include "sql_text.h"

namespace Veskar {

DbManager::DbManager() = default;

DbManager::~DbManager()
{
    delete connection;
}

std::string DbManager::setDbTableName(const std::string &aTableName) const
{
    bool lPlainLower = isPlainIdentifier(aTableName);
    for (char lChar : aTableName)
        if (lChar >= 'A' && lChar <= 'Z')
            lPlainLower = false;
    if (lPlainLower)
        return aTableName;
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

} // namespace Veskar
