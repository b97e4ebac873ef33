/*
 * Stores the program's settings through QSettings under the organisation and application names
 * declared in the header, and addresses each value as section and key joined by a slash. Every
 * read or write builds a fresh QSettings object, so no state is kept between calls. The typed
 * getters and setters for section kSection pass a fixed key, and for reads a fixed default, to the
 * generic profile methods. A batch write shares one QSettings object across all its keys.
 */
#include "platform/cappsettings.h"

#include <QSettings>

namespace {

// A new object on each call; QSettings writes its pending changes to storage when the object is
// destroyed, so a write is stored when the returned object goes out of scope.
QSettings Store()
{
    return QSettings(QString::fromLatin1(CAppSettings::kOrganisation),
                     QString::fromLatin1(CAppSettings::kApplication));
}

// QSettings reads a slash as a group separator, so section "Settings" and key "ComType" give
// "Settings/ComType", which is key ComType inside group Settings.
QString Path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

const QString kSettings = QString::fromLatin1(CAppSettings::kSection);

} // namespace

int CAppSettings::GetProfileInt(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    // toInt sets ok to false both for an absent key, which is an invalid QVariant, and for text
    // that is not a number. For example, a stored "abc" gives the default, while a stored "0"
    // gives 0.
    const int value = Store().value(Path(section, key)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString CAppSettings::GetProfileString(const QString& section, const QString& key,
                                       const QString& defaultValue) const
{
    const QVariant value = Store().value(Path(section, key));
    // An invalid variant means the key is absent; a key that is present with empty text returns an
    // empty string, not the default.
    if (!value.isValid())
        return defaultValue;
    // A value written into the file by hand without quotes, such as 19200, n, 8, 1, is read
    // as the list of its comma-separated items.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void CAppSettings::WriteProfileInt(const QString& section, const QString& key, int value)
{
    Store().setValue(Path(section, key), value);
}

void CAppSettings::WriteProfileString(const QString& section, const QString& key,
                                      const QString& value)
{
    // Passed as a batch of one, so a single write and a batch share the same path.
    WriteProfileStrings(section, {{key, value}});
}

void CAppSettings::WriteProfileStrings(const QString& section,
                                       const QList<QPair<QString, QString>>& values)
{
    // One object for the whole batch, so all keys are stored together when it is destroyed at the
    // end of this method.
    QSettings store = Store();
    for (const auto& [key, value] : values)
        store.setValue(Path(section, key), value);
}

// Used only as the default of ActiveCom. On systems other than Windows the name is a bare device
// name with no directory.
QString CAppSettings::DefaultSerialPort()
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM1");
#else
    return QStringLiteral("ttyS0");
#endif
}

int CAppSettings::ComType() const { return GetProfileInt(kSettings, QStringLiteral("ComType"), 0); }
QString CAppSettings::ActiveCom() const
{
    return GetProfileString(kSettings, QStringLiteral("ActiveCom"), DefaultSerialPort());
}
QString CAppSettings::ComParameter() const
{
    return GetProfileString(kSettings, QStringLiteral("ComParameter"),
                            QStringLiteral("9600, n, 8, 1"));
}
// The default 3 is an index, not a bit rate.
int CAppSettings::CanBaud() const { return GetProfileInt(kSettings, QStringLiteral("CANBaud"), 3); }
int CAppSettings::AxAddr() const { return GetProfileInt(kSettings, QStringLiteral("AxAddr"), 0); }
int CAppSettings::Checksum() const
{
    return GetProfileInt(kSettings, QStringLiteral("Checksum"), 0);
}
int CAppSettings::Language() const
{
    return GetProfileInt(kSettings, QStringLiteral("Language"), 0);
}

void CAppSettings::SetComType(int v) { WriteProfileInt(kSettings, QStringLiteral("ComType"), v); }
void CAppSettings::SetActiveCom(const QString& v)
{
    WriteProfileString(kSettings, QStringLiteral("ActiveCom"), v);
}
void CAppSettings::SetComParameter(const QString& v)
{
    WriteProfileString(kSettings, QStringLiteral("ComParameter"), v);
}
void CAppSettings::SetCanBaud(int v) { WriteProfileInt(kSettings, QStringLiteral("CANBaud"), v); }
void CAppSettings::SetAxAddr(int v) { WriteProfileInt(kSettings, QStringLiteral("AxAddr"), v); }
void CAppSettings::SetChecksum(int v) { WriteProfileInt(kSettings, QStringLiteral("Checksum"), v); }
void CAppSettings::SetLanguage(int v) { WriteProfileInt(kSettings, QStringLiteral("Language"), v); }
