/*
 * Loads a firmware image file into memory after checking, in turn, that the path exists, names a
 * regular file, opens, reads without error, is not empty and fits kInstrumentFlashBytes; each
 * failure sets aError and returns false.
 */
#include "firmware_image.h"

#include <QFile>
#include <QFileInfo>

namespace Veskar {
namespace USB {

bool readFirmwareImage(const std::string &aPath, std::vector<unsigned char> &aImage, std::string &aError)
{
    // Cleared first, so every false return leaves the vector empty.
    aImage.clear();
    const QString lPath = QString::fromStdString(aPath);
    const QFileInfo lInfo(lPath);
    if (aPath.empty() || !lInfo.exists()) {
        aError = "the file does not exist";
        return false;
    }
    if (!lInfo.isFile()) {
        aError = "not a regular file";
        return false;
    }
    QFile lFile(lPath);
    if (!lFile.open(QIODevice::ReadOnly)) {
        aError = "cannot be read: " + lFile.errorString().toStdString();
        return false;
    }
    // One byte more than fits tells a file that grew since it was looked at.
    const QByteArray lBytes = lFile.read(qint64(kInstrumentFlashBytes) + 1);
    if (lFile.error() != QFileDevice::NoError) {
        aError = "cannot be read: " + lFile.errorString().toStdString();
        return false;
    }
    if (lBytes.isEmpty()) {
        aError = "the file is empty";
        return false;
    }
    // A file of exactly 262144 bytes passes; 262145 bytes read means it is too large.
    if (std::size_t(lBytes.size()) > kInstrumentFlashBytes) {
        aError = "the file is larger than the instrument's flash of " + std::to_string(kInstrumentFlashBytes) + " bytes";
        return false;
    }
    aImage.assign(lBytes.begin(), lBytes.end());
    return true;
}

} // namespace USB
} // namespace Veskar
