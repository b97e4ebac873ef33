/*
 * Owns the registered document templates and sends each file to be opened to a template, or to the
 * window that already shows it. It tracks the MDI area's active child frame and tells views when
 * they gain or lose activation. It runs save prompts and closes windows; m_closingAnswered stops a
 * second prompt while windows that were already asked about close. The recent-file list is written
 * to settings through a zero-interval single-shot timer, and a write is skipped when the list
 * equals the last stored copy.
 */
#include "platform/cdocmanager.h"

#include "platform/cappsettings.h"
#include "platform/cdocument.h"
#include "platform/cdoctemplate.h"
#include "platform/cmessageboxservice.h"
#include "platform/cmdichildframe.h"
#include "platform/cmodalrunner.h"
#include "platform/cview.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QPrinter>
#include <QScopedValueRollback>

CDocManager::CDocManager(CAppSettings& settings, CModalRunner& runner)
    : m_settings(settings), m_runner(runner)
{
    // A single-shot timer with interval 0 fires once control is back in the event loop. Starting
    // it again while it is pending only restarts it, so several edits in one command lead to one
    // write.
    m_recentFilesWrite.setSingleShot(true);
    m_recentFilesWrite.setInterval(0);
    connect(&m_recentFilesWrite, &QTimer::timeout, this, &CDocManager::WriteRecentFiles);
}

CDocManager::~CDocManager()
{
    // A timer that is still pending would never fire after destruction, so unstored changes are
    // written here.
    WriteRecentFiles();
}

void CDocManager::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    // The template gets a back pointer to this manager; ownership moves into m_templates.
    docTemplate->m_manager = this;
    m_templates.push_back(std::move(docTemplate));
}

CDocTemplate* CDocManager::FindTemplate(int resourceId) const
{
    for (const auto& docTemplate : m_templates) {
        // The first match in registration order wins; null when no template has the id.
        if (docTemplate->ResourceId() == resourceId)
            return docTemplate.get();
    }
    return nullptr;
}

CDocTemplate* CDocManager::FindTemplateByDocName(const QString& docName) const
{
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->GetDocString(CDocTemplate::docName) == docName)
            return docTemplate.get();
    }
    return nullptr;
}

void CDocManager::SetMdiArea(QMdiArea* area)
{
    // Drops the old area's connections, so that activations there no longer reach
    // OnSubWindowActivated.
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
    m_area = area;
    if (m_area)
        connect(m_area, &QMdiArea::subWindowActivated, this, &CDocManager::OnSubWindowActivated);
}

QPrinter& CDocManager::Printer()
{
    // Printouts are laid out in the printer's own pixels, as a printer device context has
    // them, not in screen pixels.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CDocManager::ReportFailure(Failure failure, const QString& path, const QString& reason) const
{
    // Without a reporter, failures are dropped silently.
    if (m_reporter)
        m_reporter(failure, path, reason);
}

CDocument* CDocManager::OpenDocumentFile(const QString& path)
{
    // With no templates, or an empty path, nothing is opened and null is returned.
    if (m_templates.empty() || path.isEmpty())
        return nullptr;
    if (CDocument* open = FindOpenDocument(path)) {
        // The first frame of the open document is activated; the same document is returned and no
        // second window is created.
        if (!open->Frames().isEmpty() && m_area)
            m_area->setActiveSubWindow(open->Frames().first());
        return open;
    }
    // The fallback when no extension matches.
    CDocTemplate* chosen = m_templates.front().get();
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->MatchesExtension(path)) {
            chosen = docTemplate.get();
            break;
        }
    }
    return chosen->OpenDocumentFile(path);
}

CDocument* CDocManager::FindOpenDocument(const QString& path) const
{
    // Both sides are made absolute and cleaned; for example "a/../b.x" in working directory /w
    // becomes "/w/b.x". They are then compared as exact strings.
    const QString wanted = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const auto& docTemplate : m_templates) {
        for (const auto& document : docTemplate->Documents()) {
            // A document with no path name, one never saved, never matches.
            if (!document->GetPathName().isEmpty() && document->GetPathName() == wanted)
                return document.get();
        }
    }
    return nullptr;
}

CMdiChildFrame* CDocManager::ActiveFrame() const
{
    // An active subwindow that is not a CMdiChildFrame counts as none.
    return m_area ? qobject_cast<CMdiChildFrame*>(m_area->activeSubWindow()) : nullptr;
}

CDocument* CDocManager::ActiveDocument() const
{
    CMdiChildFrame* frame = ActiveFrame();
    return frame ? frame->GetActiveDocument() : nullptr;
}

bool CDocManager::CloseAllDocuments()
{
    if (!m_area)
        return true;
    // Every document is asked about before any window closes, so a Cancel leaves them all open.
    if (!SaveAllModified())
        return false;
    // QPointer, because closing one window can destroy others in the list, which then read as
    // null.
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow* window : m_area->subWindowList())
        windows.append(window);
    return CloseAnswered(windows);
}

bool CDocManager::CloseDocument(CDocument& document)
{
    if (!document.SaveModified())
        return false;
    QList<QPointer<QMdiSubWindow>> windows;
    for (CMdiChildFrame* frame : document.Frames())
        windows.append(frame);
    return CloseAnswered(windows);
}

// The rollback sets m_closingAnswered for the whole loop and restores it on every return, so
// SaveModified, reached from the windows' own close handling, does not ask again.
bool CDocManager::CloseAnswered(const QList<QPointer<QMdiSubWindow>>& windows)
{
    // A "No" stands for the whole close: the windows go without a second question.
    const QScopedValueRollback answered(m_closingAnswered, true);
    for (const QPointer<QMdiSubWindow>& window : windows) {
        // close() leaves the deletion to the event loop: the command that closes may be
        // running from a menu of the window that goes.
        if (window && !window->close())
            return false;
    }
    return true;
}

void CDocManager::DeleteAllDocuments()
{
    if (!m_area)
        return;
    // Deleting a frame may end its document and with it further frames: look each up anew.
    QList<QPointer<QMdiSubWindow>> windows;
    for (QMdiSubWindow* window : m_area->subWindowList())
        windows.append(window);
    // Direct deletion is immediate, unlike close(). A window already deleted through an earlier
    // one reads as null here, and deleting null does nothing.
    for (const QPointer<QMdiSubWindow>& window : windows)
        delete window.data();
}

bool CDocManager::SaveModified(CDocument& document)
{
    // Inside CloseAnswered the user has already been asked, so this reports success without a
    // prompt.
    if (!document.IsModified() || m_closingAnswered)
        return true;
    // With no prompt installed, a modified document is let go unsaved.
    if (!m_savePrompt)
        return true;
    // Yes returns whether the save succeeded, No discards the changes, and any other answer, such
    // as Cancel, stops the caller.
    switch (m_savePrompt(document.GetTitle())) {
    case IdYes:
        return document.DoFileSave();
    case IdNo:
        return true;
    default:
        return false;
    }
}

bool CDocManager::SaveAllModified()
{
    if (!m_area)
        return true;
    QList<QPointer<CDocument>> documents;
    for (QMdiSubWindow* window : m_area->subWindowList()) {
        auto* frame = qobject_cast<CMdiChildFrame*>(window);
        CDocument* document = frame ? frame->GetActiveDocument() : nullptr;
        // A document with several frames is asked about once. QPointer skips a document that was
        // destroyed during an earlier prompt or save.
        if (document && !documents.contains(document))
            documents.append(document);
    }
    for (const QPointer<CDocument>& document : documents) {
        if (document && !SaveModified(*document))
            return false;
    }
    return true;
}

QStringList CDocManager::NameFilters(CDocTemplate* docTemplate) const
{
    QStringList filters;
    for (const auto& each : m_templates) {
        if (!docTemplate || each.get() == docTemplate)
            filters.append(each->GetDocString(CDocTemplate::filterName));
    }
    // Templates without a filter string would add an empty entry to the dialog.
    filters.removeAll(QString());
    return filters;
}

bool CDocManager::PromptFileName(QString& path, bool open, CDocTemplate* docTemplate,
                                 const QString& proposal)
{
    QString suffix;
    if (docTemplate)
        suffix = docTemplate->GetDocString(CDocTemplate::filterExt).remove(0, 1);
    return PromptFileName(path, open, NameFilters(docTemplate), suffix, proposal);
}

bool CDocManager::PromptFileName(QString& path, bool open, const QStringList& filters,
                                 const QString& defaultSuffix, const QString& proposal)
{
    QFileDialog dialog(m_area ? m_area->window() : nullptr);
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (!defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(defaultSuffix);
    if (!proposal.isEmpty())
        dialog.selectFile(proposal);
    // The dialog runs through the modal runner. On anything but Accepted, path is left unchanged.
    if (m_runner.Run(dialog) != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return false;
    path = chosen.first();
    return true;
}

void CDocManager::LoadRecentFiles()
{
    // A change not stored yet is not lost.
    WriteRecentFiles();
    m_recentFiles.ReadList(m_settings);
    m_storedRecentFiles = m_recentFiles.Entries();
    emit recentFilesChanged();
}

void CDocManager::AddToRecentFileList(const QString& path)
{
    m_recentFiles.Add(path);
    RecentFilesEdited();
}

void CDocManager::RemoveRecentFile(int index)
{
    m_recentFiles.Remove(index);
    RecentFilesEdited();
}

void CDocManager::SetRecentFiles(const CRecentFileList& list)
{
    m_recentFiles = list;
    RecentFilesEdited();
}

void CDocManager::HoldRecentFiles(bool hold)
{
    // A change from before the hold is not kept waiting for its end.
    WriteRecentFiles();
    m_recentFilesHeld = hold;
}

void CDocManager::RecentFilesEdited()
{
    // The signal goes out at once, even during a hold; only the write waits.
    emit recentFilesChanged();
    if (!m_recentFilesHeld)
        m_recentFilesWrite.start();
}

void CDocManager::WriteRecentFiles()
{
    // Stopping the timer keeps a pending timeout from repeating this write.
    m_recentFilesWrite.stop();
    // For example, a list that was put back as it was stored causes no write at all.
    if (m_recentFiles.Entries() == m_storedRecentFiles)
        return;
    m_recentFiles.WriteList(m_settings);
    m_storedRecentFiles = m_recentFiles.Entries();
}

void CDocManager::ForgetFrame(CMdiChildFrame* frame)
{
    // Clearing the pointer means a later activation does not call into the view of a frame that is
    // being destroyed.
    if (m_activeFrame == frame)
        m_activeFrame = nullptr;
}

void CDocManager::OnSubWindowActivated(QMdiSubWindow* window)
{
    auto* frame = qobject_cast<CMdiChildFrame*>(window);
    // Activating the frame that is already active again causes no deactivate and activate pair.
    if (frame && frame == m_activeFrame)
        return;
    // The old view is told it has lost activation before the new one is told it has gained it.
    if (m_activeFrame) {
        if (CView* view = m_activeFrame->GetActiveView())
            view->OnActivateView(false);
    }
    m_activeFrame = frame;
    if (frame) {
        if (CView* view = frame->GetActiveView())
            view->OnActivateView(true);
    }
    // Also emitted with null when no document window is active.
    emit activeFrameChanged(frame);
}
