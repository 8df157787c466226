#pragma once

#include "model/audit.h"
#include "model/operator.h"
#include "model/patient.h"
#include "model/practice.h"

#include <string>
#include <vector>

namespace Veskar {

// Each stored record type names its table, identifier column and the columns it reads (in
// that order), and turns one row of those columns into a record (by column position). The
// columns are named, never "*", so that a column added to a table shifts no reader. fromRow
// gives 0, or non-zero for a row whose shape or values do not fit.
class OperatorAdaptor
{
public:
    typedef Operator Record;
    static const std::string tableNameStr;
    static const std::string pIdStr;
    static const std::string columnsStr;
    static int fromRow(const std::vector<std::string> &aRow, Operator &aOperator);
};

class PracticeAdaptor
{
public:
    typedef Practice Record;
    static const std::string tableNameStr;
    static const std::string pIdStr;
    static const std::string columnsStr;
    static int fromRow(const std::vector<std::string> &aRow, Practice &aPractice);
};

class PatientAdaptor
{
public:
    typedef Patient Record;
    static const std::string tableNameStr;
    static const std::string pIdStr;
    static const std::string columnsStr;
    static int fromRow(const std::vector<std::string> &aRow, Patient &aPatient);
};

class AuditAdaptor
{
public:
    typedef Audit Record;
    static const std::string tableNameStr;
    static const std::string pIdStr;
    static const std::string columnsStr;
    static int fromRow(const std::vector<std::string> &aRow, Audit &aAudit);
};

// Which adaptor serves a record type.
template <class T>
struct AdaptorOf;
template <>
struct AdaptorOf<Operator>
{
    typedef OperatorAdaptor type;
};
template <>
struct AdaptorOf<Practice>
{
    typedef PracticeAdaptor type;
};
template <>
struct AdaptorOf<Patient>
{
    typedef PatientAdaptor type;
};
template <>
struct AdaptorOf<Audit>
{
    typedef AuditAdaptor type;
};

} // namespace Veskar
