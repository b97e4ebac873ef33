/*
 * Keeps up to m_size file paths, most recent first, and stores them in a settings section under
 * numbered keys whose numbers start at 1. Add and Remove change only the list in memory; ReadList
 * and WriteList move it to and from CAppSettings.
 */
#include "platform/crecentfilelist.h"

#include "platform/cappsettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString EntryKey(int index)
{
    return QString::fromLatin1(CRecentFileList::kEntryFormat).arg(index + 1);
}

QString Section()
{
    return QString::fromLatin1(CRecentFileList::kSection);
}

} // namespace

bool CRecentFileList::SameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    // On Windows, paths that differ only in letter case count as the same file.
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

void CRecentFileList::Add(const QString& path)
{
    // An empty path, or a list size of zero or less, leaves the list unchanged.
    if (path.isEmpty() || m_size <= 0)
        return;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int i = 0; i < m_paths.size(); ++i) {
        // An existing entry moves to the front instead of appearing twice. For example, with size
        // 4 and [A,B,C,D], adding C gives [C,A,B,D], and then adding E gives [E,C,A,B].
        if (SameFile(m_paths[i], absolute)) {
            m_paths.removeAt(i);
            break;
        }
    }
    m_paths.prepend(absolute);
    while (m_paths.size() > m_size)
        m_paths.removeLast();
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_paths.size())
        m_paths.removeAt(index);
}

void CRecentFileList::ReadList(const CAppSettings& settings)
{
    m_paths.clear();
    for (int i = 0; i < m_size; ++i) {
        const QString path = settings.GetProfileString(Section(), EntryKey(i), QString());
        // Empty or missing keys are skipped, so gaps in the stored numbering close up.
        if (!path.isEmpty())
            m_paths.append(path);
    }
}

void CRecentFileList::WriteList(CAppSettings& settings) const
{
    QList<QPair<QString, QString>> entries;
    for (int i = 0; i < m_size; ++i)
        entries.append({EntryKey(i), m_paths.value(i)});
    settings.WriteProfileStrings(Section(), entries);
}
