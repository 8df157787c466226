#include "schema.h"

#include "model_private.h"
#include "sql_text.h"

#include "model/operator.h"

#include <QChar>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace Veskar {

namespace {

// Version 1, as the program of that version made new databases. Never changed: any change is a
// migration.
const char *const gVersion1[] = {
    "CREATE TABLE fv_meta (schema_version integer NOT NULL, change_count bigint NOT NULL DEFAULT 0,"
    " backup_count bigint NOT NULL DEFAULT 0)",
    "CREATE TABLE operators (operator_id bigserial PRIMARY KEY, name text NOT NULL, active boolean NOT NULL DEFAULT true)",
    "CREATE TABLE practices (practice_id bigserial PRIMARY KEY, name text NOT NULL DEFAULT '',"
    " address_line1 text NOT NULL DEFAULT '', address_line2 text NOT NULL DEFAULT '', city text NOT NULL DEFAULT '',"
    " province text NOT NULL DEFAULT '', zip text NOT NULL DEFAULT '', country text NOT NULL DEFAULT '',"
    " telephone text NOT NULL DEFAULT '', mobile text NOT NULL DEFAULT '', fax text NOT NULL DEFAULT '',"
    " email text NOT NULL DEFAULT '', website text NOT NULL DEFAULT '')",
    // The search reads the case-folded copies of every row, so they come first: the server
    // then finds them without walking the rest of the row.
    "CREATE TABLE patients (patient_id bigserial PRIMARY KEY, family_folded text NOT NULL DEFAULT '',"
    " given_folded text NOT NULL DEFAULT '', reference_folded text NOT NULL DEFAULT '', title text NOT NULL DEFAULT '',"
    " given_name text NOT NULL DEFAULT '', family_name text NOT NULL DEFAULT '', sex integer NOT NULL DEFAULT 0,"
    " birth_year integer NOT NULL DEFAULT 0, birth_month integer NOT NULL DEFAULT 0, birth_day integer NOT NULL DEFAULT 0,"
    " address_line1 text NOT NULL DEFAULT '', address_line2 text NOT NULL DEFAULT '', city text NOT NULL DEFAULT '',"
    " province text NOT NULL DEFAULT '', zip text NOT NULL DEFAULT '', country text NOT NULL DEFAULT '',"
    " telephone text NOT NULL DEFAULT '', mobile text NOT NULL DEFAULT '', fax text NOT NULL DEFAULT '',"
    " email text NOT NULL DEFAULT '', website text NOT NULL DEFAULT '', medical_reference text NOT NULL DEFAULT '',"
    " notes text NOT NULL DEFAULT '', iol_left boolean NOT NULL DEFAULT false, iol_right boolean NOT NULL DEFAULT false,"
    " eye_age_left integer NOT NULL DEFAULT 0, eye_age_right integer NOT NULL DEFAULT 0,"
    " diabetes integer NOT NULL DEFAULT 0, weight double precision NOT NULL DEFAULT 0,"
    " height double precision NOT NULL DEFAULT 0, fags_per_day integer NOT NULL DEFAULT -1,"
    " alcohol_per_week integer NOT NULL DEFAULT -1, vegetable_portions_per_day integer NOT NULL DEFAULT -1,"
    " amd_family_history integer NOT NULL DEFAULT 0, eye_colour integer NOT NULL DEFAULT 0,"
    " tests_left integer NOT NULL DEFAULT 0, tests_right integer NOT NULL DEFAULT 0)",
    "CREATE INDEX patients_family_birth ON patients (family_folded, birth_year, birth_month, birth_day)",
    "CREATE TABLE dosages (dosage_id bigserial PRIMARY KEY,"
    " patient_id bigint NOT NULL REFERENCES patients ON DELETE CASCADE, description text NOT NULL DEFAULT '',"
    " dosage double precision NOT NULL DEFAULT 0, times_per_day integer NOT NULL DEFAULT 1,"
    " date_entry date NOT NULL, time_entry time(0) NOT NULL)",
    "CREATE INDEX dosages_patient ON dosages (patient_id)",
    "CREATE TABLE results (result_id bigserial PRIMARY KEY,"
    " patient_id bigint NOT NULL REFERENCES patients ON DELETE CASCADE, operator_id bigint,"
    " date_entry date NOT NULL, time_entry time(0) NOT NULL, serial_number text NOT NULL DEFAULT '',"
    " note text NOT NULL DEFAULT '', expert_mode boolean NOT NULL DEFAULT false,"
    " centre_graph_bi double precision NOT NULL DEFAULT 0, peripheral_graph_bi double precision NOT NULL DEFAULT 0)",
    "CREATE INDEX results_patient ON results (patient_id)",
    "CREATE INDEX results_date ON results (date_entry, time_entry, result_id)",
    "CREATE TABLE result_data (result_data_id bigserial PRIMARY KEY,"
    " result_id bigint NOT NULL REFERENCES results ON DELETE CASCADE, eye integer NOT NULL,"
    " centre_flicker text NOT NULL DEFAULT '', peripheral_flicker text NOT NULL DEFAULT '',"
    " centre_raw text NOT NULL DEFAULT '', peripheral_raw text NOT NULL DEFAULT '',"
    " centre_smooth text NOT NULL DEFAULT '', peripheral_smooth text NOT NULL DEFAULT '',"
    " min_centre_bi double precision NOT NULL DEFAULT 0, min_centre_f double precision NOT NULL DEFAULT 0,"
    " min_peripheral_bi double precision NOT NULL DEFAULT 0, min_peripheral_f double precision NOT NULL DEFAULT 0,"
    " centre_flicker_adjustment double precision NOT NULL DEFAULT 0,"
    " peripheral_flicker_adjustment double precision NOT NULL DEFAULT 0,"
    " mp_estimated double precision, mp_absolute double precision, mp_graph double precision,"
    " centre_confidence integer NOT NULL DEFAULT 2, peripheral_confidence integer NOT NULL DEFAULT 2,"
    " grade integer NOT NULL DEFAULT 3, invalid_centre_points boolean NOT NULL DEFAULT false,"
    " valid boolean NOT NULL DEFAULT true, UNIQUE (result_id, eye))",
    "CREATE TABLE audit_log (audit_id bigserial PRIMARY KEY,"
    " time timestamp(0) without time zone NOT NULL DEFAULT LOCALTIMESTAMP(0), value text NOT NULL DEFAULT '',"
    " database_response text NOT NULL DEFAULT '', operator_name text NOT NULL DEFAULT '')",
    // The viewer reads the trail newest first, ties by entry.
    "CREATE INDEX audit_log_time ON audit_log (time, audit_id)",
    // Every change of the practice's data counts, so that a backup can tell whether it is needed.
    "CREATE FUNCTION fv_count_change() RETURNS trigger LANGUAGE plpgsql AS $$"
    " BEGIN UPDATE fv_meta SET change_count = change_count + 1; RETURN NULL; END $$",
    "CREATE TRIGGER operators_changed AFTER INSERT OR UPDATE OR DELETE ON operators FOR EACH STATEMENT EXECUTE FUNCTION fv_count_change()",
    "CREATE TRIGGER practices_changed AFTER INSERT OR UPDATE OR DELETE ON practices FOR EACH STATEMENT EXECUTE FUNCTION fv_count_change()",
    "CREATE TRIGGER patients_changed AFTER INSERT OR UPDATE OR DELETE ON patients FOR EACH STATEMENT EXECUTE FUNCTION fv_count_change()",
    "CREATE TRIGGER dosages_changed AFTER INSERT OR UPDATE OR DELETE ON dosages FOR EACH STATEMENT EXECUTE FUNCTION fv_count_change()",
    "CREATE TRIGGER results_changed AFTER INSERT OR UPDATE OR DELETE ON results FOR EACH STATEMENT EXECUTE FUNCTION fv_count_change()",
    "INSERT INTO fv_meta (schema_version, change_count, backup_count) VALUES (1, 0, 0)",
};

// Every character that QString::trimmed() removes (Unicode's white space) and the simple case
// folding of QString::toCaseFolded(), as SQL literals: the operator name check of the program
// and the database's unique key then treat names alike.
struct FoldingTables
{
    QString space;
    QString upper;
    QString folded;
    QString format; // Unicode's format characters (category Cf)
};

QString sqlLiteral(QString aText)
{
    return QLatin1Char('\'') + aText.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

const FoldingTables &foldingTables()
{
    static const FoldingTables sTables = [] {
        FoldingTables lTables;
        for (uint lCode = 0; lCode <= QChar::LastValidCodePoint; ++lCode) {
            if (QChar::isSurrogate(lCode))
                continue;
            const QString lChar = codePointText(lCode);
            if (QChar::isSpace(lCode))
                lTables.space += lChar;
            if (QChar::category(lCode) == QChar::Other_Format)
                lTables.format += lChar;
            const uint lFolded = QChar::toCaseFolded(lCode);
            if (lFolded != lCode) {
                lTables.upper += lChar;
                lTables.folded += codePointText(lFolded);
            }
        }
        return lTables;
    }();
    return sTables;
}

// What the renames of versions 2 and 5 number when a name shows nothing, as the program does
// (Operator::numberedName): never a name that starts with a space.
QString unnamedOperator()
{
    return sqlLiteral(QString::fromStdString(Operator::numberedName(std::string(), 1)));
}

// 2: a row version on the records that two desks may edit at once, from one sequence that a
// restore never rewinds, so a save can tell a row changed since it was read; operator names
// unique once trimmed and case-folded, earlier repeats renamed "<name> (2)", "(3)" ... so
// that every row is kept; and the audit trail's index, which databases made as version 1 before
// the index was added lack.
QStringList toVersion2()
{
    const FoldingTables &lTables = foldingTables();
    const QString lSpace = sqlLiteral(lTables.space);
    return {
        QStringLiteral("CREATE INDEX IF NOT EXISTS audit_log_time ON public.audit_log (time, audit_id)"),
        QStringLiteral("CREATE SEQUENCE IF NOT EXISTS public.fv_row_versions"),
        QStringLiteral("ALTER TABLE public.patients ADD COLUMN row_version bigint NOT NULL"
                       " DEFAULT pg_catalog.nextval('public.fv_row_versions')"),
        QStringLiteral("ALTER TABLE public.practices ADD COLUMN row_version bigint NOT NULL"
                       " DEFAULT pg_catalog.nextval('public.fv_row_versions')"),
        QStringLiteral("CREATE OR REPLACE FUNCTION public.fv_operator_name_key(text) RETURNS text"
                       " LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE"
                       " AS $fv$ SELECT pg_catalog.translate(pg_catalog.btrim($1, %1), %2, %3) $fv$")
            .arg(lSpace, sqlLiteral(lTables.upper), sqlLiteral(lTables.folded)),
        QStringLiteral("DO $fv$\n"
                       "DECLARE\n"
                       "  lOperator record;\n"
                       "  lName text;\n"
                       "  lNumber integer;\n"
                       "BEGIN\n"
                       "  FOR lOperator IN SELECT o.operator_id, o.name FROM public.operators o WHERE EXISTS (\n"
                       "      SELECT 1 FROM public.operators p WHERE p.operator_id < o.operator_id\n"
                       "      AND public.fv_operator_name_key(p.name) = public.fv_operator_name_key(o.name))\n"
                       "      ORDER BY o.operator_id LOOP\n"
                       "    lNumber := 2;\n"
                       "    LOOP\n"
                       "      lName := coalesce(nullif(pg_catalog.btrim(lOperator.name, %1), ''), %2) || ' (' || lNumber || ')';\n"
                       "      EXIT WHEN NOT EXISTS (SELECT 1 FROM public.operators\n"
                       "          WHERE public.fv_operator_name_key(name) = public.fv_operator_name_key(lName));\n"
                       "      lNumber := lNumber + 1;\n"
                       "    END LOOP;\n"
                       "    UPDATE public.operators SET name = lName WHERE operator_id = lOperator.operator_id;\n"
                       "    INSERT INTO public.audit_log (value, database_response, operator_name)\n"
                       "      VALUES ('Rename operator ' || lOperator.name || ' to ' || lName, 'OK', 'System');\n"
                       "  END LOOP;\n"
                       "END $fv$")
            .arg(lSpace, unnamedOperator()),
        QStringLiteral("CREATE UNIQUE INDEX operators_name_key ON public.operators (public.fv_operator_name_key(name))"),
    };
}

// 3: each eye keeps its own graph picks. A result kept one pick per side for both eyes, so a
// pick made on one eye's curve was drawn on the other's. A stored result's picks go to the
// eyes whose graph-adjusted MP is stored, the value they were picked for; where no eye has one,
// to every eye, as the program showed them (which eye they were picked on cannot be told).
// The result's own columns keep what the earlier versions wrote, read by nothing now: a backup
// of an earlier version must still restore, and tables only ever gain columns.
QStringList toVersion3()
{
    return {
        QStringLiteral("ALTER TABLE public.result_data ADD COLUMN centre_graph_bi double precision NOT NULL DEFAULT 0,"
                       " ADD COLUMN peripheral_graph_bi double precision NOT NULL DEFAULT 0"),
        QStringLiteral("UPDATE public.result_data d SET centre_graph_bi = r.centre_graph_bi,"
                       " peripheral_graph_bi = r.peripheral_graph_bi FROM public.results r"
                       " WHERE d.result_id = r.result_id AND (d.mp_graph IS NOT NULL OR NOT EXISTS ("
                       " SELECT 1 FROM public.result_data o WHERE o.result_id = d.result_id AND o.mp_graph IS NOT NULL))"),
    };
}

// 4: a result and a backup record carry a key the desk makes before it writes them, so that
// a desk whose connection broke during the commit can look up whether the write was stored,
// and a save sent again can never store the same result twice. Earlier results have none.
QStringList toVersion4()
{
    return {
        QStringLiteral("ALTER TABLE public.results ADD COLUMN save_key uuid"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS results_save_key ON public.results (save_key)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS public.fv_backups (backup_key uuid PRIMARY KEY, file text NOT NULL DEFAULT '',"
                       " made timestamp(0) without time zone NOT NULL DEFAULT LOCALTIMESTAMP(0))"),
    };
}

// 5: the row version is drawn by the database, by a trigger, on every change of a record's
// values, whoever writes it: a desk of an earlier version, or any other client, can no longer
// change a record unseen by a desk that holds it as read. A change of the test counts alone
// is no change of the record. And the operators' name key is a column that the program
// computes (Operator::nameKey: composed form, no format characters, trimmed, case-folded), so
// the key and the program's own check can never differ; names that look alike but were told
// apart by the earlier key (composed and decomposed, a zero-width space) are renamed "<name>
// (2)", "(3)" ..., later rows first, as version 2 did. The key of the rows stored so far is
// computed here, once, in SQL, from the same Unicode tables.
QStringList toVersion5()
{
    const FoldingTables &lTables = foldingTables();
    // The name as shown (%1 the text it is made of) and its key, as Operator::normalisedName
    // and Operator::nameKey make them.
    const QString lShown =
        QStringLiteral("pg_catalog.btrim(pg_catalog.normalize(pg_catalog.translate(%1, %2, ''), 'NFC'), %3)")
            .arg(QStringLiteral("%1"), sqlLiteral(lTables.format), sqlLiteral(lTables.space));
    const QString lKey =
        QStringLiteral("pg_catalog.translate(%1, %2, %3)")
            .arg(lShown.arg(QStringLiteral("$1")), sqlLiteral(lTables.upper), sqlLiteral(lTables.folded));
    return {
        QStringLiteral("CREATE OR REPLACE FUNCTION public.fv_bump_row_version() RETURNS trigger LANGUAGE plpgsql AS $fv$\n"
                       "BEGIN\n"
                       "  IF (pg_catalog.to_jsonb(NEW) - TG_ARGV) IS DISTINCT FROM (pg_catalog.to_jsonb(OLD) - TG_ARGV) THEN\n"
                       "    NEW.row_version := pg_catalog.nextval('public.fv_row_versions');\n"
                       "  END IF;\n"
                       "  RETURN NEW;\n"
                       "END $fv$"),
        QStringLiteral("CREATE TRIGGER patients_row_version BEFORE UPDATE ON public.patients FOR EACH ROW"
                       " EXECUTE FUNCTION public.fv_bump_row_version('row_version', 'tests_left', 'tests_right')"),
        QStringLiteral("CREATE TRIGGER practices_row_version BEFORE UPDATE ON public.practices FOR EACH ROW"
                       " EXECUTE FUNCTION public.fv_bump_row_version('row_version')"),
        QStringLiteral("DROP INDEX public.operators_name_key"),
        QStringLiteral("CREATE OR REPLACE FUNCTION public.fv_operator_name_key(text) RETURNS text"
                       " LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $fv$ SELECT %1 $fv$")
            .arg(lKey),
        QStringLiteral("ALTER TABLE public.operators ADD COLUMN name_key text"),
        // Only where there are operators: a new database starts as unchanged since no backup.
        QStringLiteral("DO $fv$ BEGIN\n"
                       "  IF EXISTS (SELECT 1 FROM public.operators) THEN\n"
                       "    UPDATE public.operators SET name_key = public.fv_operator_name_key(name);\n"
                       "  END IF;\n"
                       "END $fv$"),
        QStringLiteral("DO $fv$\n"
                       "DECLARE\n"
                       "  lOperator record;\n"
                       "  lName text;\n"
                       "  lNumber integer;\n"
                       "BEGIN\n"
                       "  FOR lOperator IN SELECT o.operator_id, o.name, o.name_key FROM public.operators o WHERE EXISTS (\n"
                       "      SELECT 1 FROM public.operators p WHERE p.operator_id < o.operator_id AND p.name_key = o.name_key)\n"
                       "      ORDER BY o.operator_id LOOP\n"
                       "    lNumber := 2;\n"
                       "    LOOP\n"
                       "      lName := coalesce(nullif(%1, ''), %2) || ' (' || lNumber || ')';\n"
                       "      EXIT WHEN NOT EXISTS (SELECT 1 FROM public.operators\n"
                       "          WHERE name_key = public.fv_operator_name_key(lName));\n"
                       "      lNumber := lNumber + 1;\n"
                       "    END LOOP;\n"
                       "    UPDATE public.operators SET name = lName, name_key = public.fv_operator_name_key(lName)\n"
                       "      WHERE operator_id = lOperator.operator_id;\n"
                       "    INSERT INTO public.audit_log (value, database_response, operator_name)\n"
                       "      VALUES ('Rename operator ' || lOperator.name || ' to ' || lName, 'OK', 'System');\n"
                       "  END LOOP;\n"
                       "END $fv$")
            .arg(lShown.arg(QStringLiteral("lOperator.name")), unnamedOperator()),
        QStringLiteral("ALTER TABLE public.operators ALTER COLUMN name_key SET NOT NULL"),
        QStringLiteral("CREATE UNIQUE INDEX operators_name_key ON public.operators (name_key)"),
        QStringLiteral("DROP FUNCTION public.fv_operator_name_key(text)"),
    };
}

// 6, patients: a patient carries the key the desk that added it sent the add under, so that a
// desk whose connection broke during the commit of an add can look up whether the patient was
// stored, and an add sent again never stores the patient twice. Earlier patients have none.
QStringList patientAddKeys()
{
    return {
        QStringLiteral("ALTER TABLE public.patients ADD COLUMN add_key uuid"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS patients_add_key ON public.patients (add_key)"),
    };
}

// 6, operators: every writer keeps an operator's name and its key in step. A desk of an earlier
// version left running after the update, or any other client, that changes a name without its key
// fails loudly instead of leaving a key that lets a look-alike in beside the new name. Whether a
// statement set the key itself cannot be read from NEW, which holds the old value of every column
// the statement leaves alone (a change of case keeps the key); a trigger on that column alone fires
// exactly when the statement names it, and tells the check on the same row, which fires after it
// (triggers fire in name order).
QStringList operatorKeyStatements()
{
    return {
        QStringLiteral("CREATE OR REPLACE FUNCTION public.fv_operator_key_stated() RETURNS trigger LANGUAGE plpgsql AS $fv$\n"
                       "BEGIN\n"
                       "  PERFORM pg_catalog.set_config('fv.operator_key_stated', NEW.operator_id::text, true);\n"
                       "  RETURN NEW;\n"
                       "END $fv$"),
        QStringLiteral("CREATE OR REPLACE FUNCTION public.fv_keep_operator_key() RETURNS trigger LANGUAGE plpgsql AS $fv$\n"
                       "DECLARE\n"
                       "  lStated boolean := pg_catalog.current_setting('fv.operator_key_stated', true)\n"
                       "      IS NOT DISTINCT FROM NEW.operator_id::text;\n"
                       "BEGIN\n"
                       "  PERFORM pg_catalog.set_config('fv.operator_key_stated', '', true);\n"
                       "  IF NEW.name_key IS NULL THEN\n"
                       "    RAISE EXCEPTION 'operator % stored without a name key', NEW.operator_id\n"
                       "      USING ERRCODE = 'not_null_violation';\n"
                       "  END IF;\n"
                       "  IF TG_OP = 'UPDATE' AND NEW.name IS DISTINCT FROM OLD.name AND NEW.name_key = OLD.name_key\n"
                       "      AND NOT lStated THEN\n"
                       "    RAISE EXCEPTION 'operator % renamed without its name key', NEW.operator_id\n"
                       "      USING ERRCODE = 'integrity_constraint_violation';\n"
                       "  END IF;\n"
                       "  RETURN NEW;\n"
                       "END $fv$"),
        QStringLiteral("CREATE TRIGGER operators_key_stated BEFORE UPDATE OF name_key ON public.operators"
                       " FOR EACH ROW EXECUTE FUNCTION public.fv_operator_key_stated()"),
        QStringLiteral("CREATE TRIGGER operators_name_key BEFORE INSERT OR UPDATE ON public.operators"
                       " FOR EACH ROW EXECUTE FUNCTION public.fv_keep_operator_key()"),
    };
}

QStringList toVersion6()
{
    return operatorKeyStatements() + patientAddKeys();
}

// 6, operators, too: the operators' name keys as the program computes them. Version 5 computed them in
// SQL, from tables that lacked U+FEFF, and so kept it in the key of a name that carried it:
// two names that look alike could both be stored. Every stored row now gets the key
// Operator::nameKey gives; a name that then repeats an earlier row's key is renamed "<name>
// (2)", "(3)" ..., later rows first, as version 5 did; and a name that shows nothing (only
// format characters or spaces) is given a visible one. Each rename is audited.
bool keyOperatorsAsTheProgram(MigrationSession &aSession, QString &aError)
{
    // The names are read only to compute with: a session that drops a leading U+FEFF (QtSql
    // takes it for a byte-order mark) changes no key and no new name, the key dropping format
    // characters anyway. What is stored and audited as the old name is read by the server.
    QVector<QStringList> lRows;
    if (!aSession.rows(QStringLiteral("SELECT operator_id, name, name_key FROM public.operators ORDER BY operator_id"),
                       lRows, aError))
        return false;
    std::vector<std::string> lKeys;
    std::set<std::string> lTaken;
    for (const QStringList &lRow : lRows) {
        lKeys.push_back(Operator::nameKey(lRow.value(1).toStdString()));
        lTaken.insert(lKeys.back());
    }
    std::set<std::string> lKept;
    // Operator, new name (null: kept) and key, for the rows that change.
    QVector<QStringList> lChanged;
    for (int i = 0; i < lRows.size(); ++i) {
        const std::string lName = lRows[i].value(1).toStdString();
        if (!Operator::normalisedName(lName).empty() && lKept.insert(lKeys[i]).second) {
            if (QString::fromStdString(lKeys[i]) != lRows[i].value(2))
                lChanged.push_back({lRows[i].value(0), QString(), QString::fromStdString(lKeys[i])});
            continue;
        }
        // Never a name that another row holds, or that a later row keeps.
        std::string lNewName;
        std::string lNewKey;
        for (int lNumber = 1; lNewName.empty() || lTaken.count(lNewKey) > 0; ++lNumber) {
            lNewName = Operator::numberedName(lName, lNumber);
            lNewKey = Operator::nameKey(lNewName);
        }
        lTaken.insert(lNewKey);
        lKept.insert(lNewKey);
        lChanged.push_back({lRows[i].value(0), QString::fromStdString(lNewName), QString::fromStdString(lNewKey)});
    }
    if (lChanged.isEmpty())
        return true;
    // The index comes back once all keys are right: one statement changes them all, and on the
    // way a row may take a key that a row not yet changed still holds.
    return aSession.exec(QStringLiteral("DROP INDEX public.operators_name_key"), aError)
           && aSession.exec(QStringLiteral("CREATE TEMPORARY TABLE fv_operator_names (operator_id bigint PRIMARY KEY,"
                                           " name text, name_key text NOT NULL) ON COMMIT DROP"),
                            aError)
           && aSession.append(QStringLiteral("pg_temp.fv_operator_names"),
                              {QStringLiteral("operator_id"), QStringLiteral("name"), QStringLiteral("name_key")}, lChanged,
                              aError)
           && aSession.exec(QStringLiteral("INSERT INTO public.audit_log (value, database_response, operator_name)"
                                           " SELECT 'Rename operator ' || o.name || ' to ' || n.name, 'OK', 'System'"
                                           " FROM public.operators o JOIN pg_temp.fv_operator_names n USING (operator_id)"
                                           " WHERE n.name IS NOT NULL ORDER BY o.operator_id"),
                            aError)
           && aSession.exec(QStringLiteral("UPDATE public.operators o SET name = coalesce(n.name, o.name), name_key = n.name_key"
                                           " FROM pg_temp.fv_operator_names n WHERE o.operator_id = n.operator_id"),
                            aError)
           && aSession.exec(QStringLiteral("DROP TABLE pg_temp.fv_operator_names"), aError)
           && aSession.exec(QStringLiteral("CREATE UNIQUE INDEX operators_name_key ON public.operators (name_key)"), aError);
}

struct Migration
{
    int version;
    QStringList (*statements)();
    // Run after the statements, where the program computes what a rule of its own makes of
    // the rows already stored; or none.
    bool (*rows)(MigrationSession &, QString &);
};

// In version order. The next one is appended here and ModelPrivate::SchemaVersion raised to it.
constexpr Migration gMigrations[] = {
    {2, &toVersion2, nullptr},
    {3, &toVersion3, nullptr},
    {4, &toVersion4, nullptr},
    {5, &toVersion5, nullptr},
    {6, &toVersion6, &keyOperatorsAsTheProgram},
};

static_assert(gMigrations[std::size(gMigrations) - 1].version == ModelPrivate::SchemaVersion,
              "the last migration is the version the program reads and writes");

bool run(QSqlQuery &aQuery, const QString &aSql, QString &aError)
{
    if (aQuery.exec(aSql))
        return true;
    aError = aQuery.lastError().text();
    return false;
}

// The program's own session.
class QueryMigrationSession : public MigrationSession
{
public:
    explicit QueryMigrationSession(QSqlQuery &aQuery) : mQuery(aQuery) {}

    bool exec(const QString &aSql, QString &aError) override { return run(mQuery, aSql, aError); }

    bool rows(const QString &aSql, QVector<QStringList> &aRows, QString &aError) override
    {
        if (!run(mQuery, aSql, aError))
            return false;
        const int lColumns = mQuery.record().count();
        while (mQuery.next()) {
            QStringList lRow;
            for (int i = 0; i < lColumns; ++i)
                lRow << (mQuery.isNull(i) ? QString() : mQuery.value(i).toString());
            aRows << lRow;
        }
        mQuery.finish();
        return true;
    }

    bool append(const QString &aTable, const QStringList &aColumns, const QVector<QStringList> &aRows,
                QString &aError) override
    {
        if (!mQuery.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(aTable, aColumns.join(QStringLiteral(", ")), placeholders(aColumns.size())))) {
            aError = mQuery.lastError().text();
            return false;
        }
        for (const QStringList &lRow : aRows) {
            for (int i = 0; i < aColumns.size(); ++i)
                mQuery.bindValue(i, lRow.value(i).isNull() ? QVariant(QVariant::String) : QVariant(lRow.value(i)));
            if (!mQuery.exec()) {
                aError = mQuery.lastError().text();
                return false;
            }
        }
        return true;
    }

private:
    QSqlQuery &mQuery;
};

} // namespace

bool Schema::create(QSqlQuery &aQuery, QString &aError)
{
    for (const char *lSql : gVersion1)
        if (!run(aQuery, QString::fromLatin1(lSql), aError))
            return false;
    return migrate(aQuery, 1, aError);
}

bool Schema::migrate(QSqlQuery &aQuery, int aFrom, QString &aError)
{
    QueryMigrationSession lSession(aQuery);
    return migrate(lSession, aFrom, aError);
}

bool Schema::migrate(MigrationSession &aSession, int aFrom, QString &aError)
{
    for (const Migration &lMigration : gMigrations) {
        if (lMigration.version <= aFrom)
            continue;
        for (const QString &lSql : lMigration.statements())
            if (!aSession.exec(lSql, aError))
                return false;
        if (lMigration.rows != nullptr && !lMigration.rows(aSession, aError))
            return false;
    }
    return aSession.exec(QStringLiteral("UPDATE public.fv_meta SET schema_version = %1").arg(ModelPrivate::SchemaVersion),
                         aError);
}

QStringList Schema::tablesAddedAfter(int aVersion)
{
    // Only statements make tables that stay: a migration's own step makes temporary ones.
    static const QRegularExpression sCreated(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(?:public\\.)?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList lTables;
    for (const Migration &lMigration : gMigrations) {
        if (lMigration.version <= aVersion)
            continue;
        for (const QString &lSql : lMigration.statements()) {
            const QRegularExpressionMatch lMatch = sCreated.match(lSql);
            if (lMatch.hasMatch())
                lTables << lMatch.captured(1);
        }
    }
    return lTables;
}

} // namespace Veskar
