#include "printing/report_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#endif

namespace {

// Every proposed report name ends in "_yyyy_MM_dd_hh_mm_ss" before its extension.
constexpr int TimeStampLength = 20;

// Less room than this left after a report failed to write means the disk filled up with it:
// even the smallest report (the logos alone) is larger.
constexpr qint64 FullBelowBytes = 64 * 1024;

// The length of a name as the file system counts it: bytes of the local encoding on Unix,
// UTF-16 units on Windows.
int nameLength(const QString &aName)
{
#if defined(Q_OS_WIN)
    return aName.size();
#else
    return QFile::encodeName(aName).size();
#endif
}

// The nearest folder that exists at or above aFolder: the file system's limits are asked there.
QString existingFolder(const QString &aFolder)
{
    QDir lDir(QFileInfo(aFolder).absoluteFilePath());
    while (!lDir.exists() && !lDir.isRoot())
        if (!lDir.cdUp())
            break;
    return lDir.absolutePath();
}

// Whitespace and the next token of a PDF's plain-text parts, from aAt; aAt moves past it.
QByteArray nextToken(const QByteArray &aData, int &aAt)
{
    auto lIsSpace = [](char aChar) { return aChar == ' ' || aChar == '\n' || aChar == '\r' || aChar == '\t' || aChar == '\f'; };
    while (aAt < aData.size() && lIsSpace(aData.at(aAt)))
        ++aAt;
    const int lStart = aAt;
    while (aAt < aData.size() && !lIsSpace(aData.at(aAt)))
        ++aAt;
    return aData.mid(lStart, aAt - lStart);
}

bool isWholePdfData(const QByteArray &aData)
{
    // The writer ends the file with the end mark and one line end; a file without them all was
    // cut short.
    int lEnd = aData.size();
    if (aData.endsWith("%%EOF\r\n"))
        lEnd -= 2;
    else if (aData.endsWith("%%EOF\n"))
        lEnd -= 1;
    else
        return false;
    const int lStartXref = aData.lastIndexOf("startxref", lEnd);
    if (lStartXref < 0)
        return false;
    int lAt = lStartXref + int(qstrlen("startxref"));
    bool lNumber = false;
    const qint64 lTable = nextToken(aData, lAt).toLongLong(&lNumber);
    if (!lNumber || lTable < 0 || lTable >= lStartXref)
        return false;
    lAt = int(lTable);
    if (nextToken(aData, lAt) != "xref")
        return false;

    int lObjects = 0;
    for (;;) {
        const QByteArray lFirstToken = nextToken(aData, lAt);
        if (lFirstToken == "trailer")
            break;
        bool lFirstOk = false;
        bool lCountOk = false;
        const qint64 lFirst = lFirstToken.toLongLong(&lFirstOk);
        const qint64 lCount = nextToken(aData, lAt).toLongLong(&lCountOk);
        // Each entry takes 20 bytes: a table longer than the file is no table.
        if (!lFirstOk || !lCountOk || lFirst < 0 || lCount < 0 || lCount > aData.size() / 20)
            return false;
        for (qint64 i = 0; i < lCount; ++i) {
            bool lOffsetOk = false;
            bool lGenerationOk = false;
            const qint64 lOffset = nextToken(aData, lAt).toLongLong(&lOffsetOk);
            const qint64 lGeneration = nextToken(aData, lAt).toLongLong(&lGenerationOk);
            const QByteArray lKind = nextToken(aData, lAt);
            if (!lOffsetOk || !lGenerationOk || (lKind != "n" && lKind != "f"))
                return false;
            if (lKind == "f")
                continue;
            const QByteArray lHeader = QByteArray::number(lFirst + i) + ' ' + QByteArray::number(lGeneration) + " obj";
            if (lOffset < 0 || lOffset >= lTable || aData.mid(int(lOffset), lHeader.size()) != lHeader)
                return false;
            ++lObjects;
        }
    }
    return lObjects > 0;
}

} // namespace

namespace ReportFile {

int maximumNameLength(const QString &aFolder)
{
#if defined(Q_OS_UNIX)
    const QString lFolder = existingFolder(aFolder);
    const QByteArray lEncoded = QFile::encodeName(lFolder);
    const long lNameMax = ::pathconf(lEncoded.constData(), _PC_NAME_MAX);
    const long lPathMax = ::pathconf(lEncoded.constData(), _PC_PATH_MAX);
    long lMax = lNameMax > 0 ? lNameMax : -1;
    if (lPathMax > 0) {
        // The whole path, its separator and the terminating zero count against the path limit.
        const long lLeft = lPathMax - long(QFile::encodeName(QDir(aFolder).absolutePath()).size()) - 2;
        lMax = lMax < 0 ? lLeft : std::min(lMax, lLeft);
    }
    return int(std::max(lMax, -1L));
#elif defined(Q_OS_WIN)
    // A name takes 255 characters, a whole path 259 without the long-path prefix.
    return std::min(255, 259 - int(QDir::toNativeSeparators(QDir(aFolder).absolutePath()).size()) - 1);
#else
    Q_UNUSED(aFolder);
    return -1;
#endif
}

bool isNameTooLong(const QString &aFolder, const QString &aName)
{
    const int lMax = maximumNameLength(aFolder);
    return lMax >= 0 && nameLength(aName) > lMax;
}

QString fittingName(const QString &aFolder, const QString &aName)
{
    const int lMax = maximumNameLength(aFolder);
    if (lMax < 0 || nameLength(aName) <= lMax)
        return aName;
    const int lDot = aName.lastIndexOf(QLatin1Char('.'));
    const QString lBase = lDot > 0 ? aName.left(lDot) : aName;
    const QString lExtension = lDot > 0 ? aName.mid(lDot) : QString();
    const QString lStamp = lBase.right(std::min(TimeStampLength, int(lBase.size())));
    const QString lHead = lBase.left(lBase.size() - lStamp.size());
    // The longest start of the head that fits, never splitting a character in two.
    auto lFits = [&](int aLength) { return nameLength(lHead.left(aLength) + lStamp + lExtension) <= lMax; };
    int lLow = 0;
    int lHigh = lHead.size();
    while (lLow < lHigh) {
        const int lMiddle = (lLow + lHigh + 1) / 2;
        if (lFits(lMiddle))
            lLow = lMiddle;
        else
            lHigh = lMiddle - 1;
    }
    if (lLow > 0 && lHead.at(lLow - 1).isHighSurrogate())
        --lLow;
    return lHead.left(lLow) + lStamp + lExtension;
}

bool isWholePdf(const QString &aPath)
{
    QFile lFile(aPath);
    if (!lFile.open(QIODevice::ReadWrite))
        return false;
    // The writer closed the file; what it wrote may still sit in the system's cache, where a
    // network folder or a full disk refuses it only now.
#if defined(Q_OS_UNIX)
    if (::fsync(lFile.handle()) != 0)
        return false;
#elif defined(Q_OS_WIN)
    if (::_commit(lFile.handle()) != 0)
        return false;
#endif
    const qint64 lSize = lFile.size();
    const QByteArray lData = lFile.readAll();
    return lFile.error() == QFileDevice::NoError && lData.size() == lSize && isWholePdfData(lData);
}

bool isFull(const QString &aFolder)
{
    const QStorageInfo lStorage(existingFolder(aFolder));
    return lStorage.isValid() && lStorage.isReady() && lStorage.bytesAvailable() < FullBelowBytes;
}

} // namespace ReportFile
