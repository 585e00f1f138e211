// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/toolkit/hostservices.h"

#include "platform/clipboard.h"
#include "platform/pathtext.h"
#include "win32/toolkit/formwindows.h"
#include "win32/toolkit/systemlibrary.h"
#include "win32/toolkit/widetext.h"
#include "window/dvd/tbrowseforfolder.h"
#include "window/shown.h"

#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace kelm {

void Win32Clipboard::setText(std::string_view text) {
    setClipboardText(withCrLf(text)); // the sheet pastes as lines everywhere
}

namespace {

// The shell's, COM's and the common dialogs' functions, loaded when first
// needed (systemlibrary.h).
template <typename Function> Function* shell(const char* name) {
    return systemFunction<Function>(L"shell32.dll", name);
}
template <typename Function> Function* com(const char* name) {
    return systemFunction<Function>(L"ole32.dll", name);
}
template <typename Function> Function* commonDialog(const char* name) {
    return systemFunction<Function>(L"comdlg32.dll", name);
}

} // namespace

void Win32ShellOpen::open(std::string_view target) {
    // The target type's default verb, no parameters, shown and activated;
    // the result is not checked.
    if (auto* execute = shell<decltype(ShellExecuteW)>("ShellExecuteW")) {
        execute(dialogOwner(), nullptr, wideText(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
}

HWND dialogOwner() {
    HWND active = GetActiveWindow();
    return active != nullptr && FormWindow::of(active) != nullptr ? active : nullptr;
}

void Win32Dialogs::showError(std::string_view caption, std::string_view message) {
    MessageBoxW(dialogOwner(), wideText(message).c_str(), wideText(caption).c_str(),
                MB_OK | MB_ICONERROR);
}

std::wstring openFilterText(const std::vector<FileFilter>& filters) {
    std::wstring text;
    const auto add = [&text](std::string_view name, std::string_view pattern) {
        text += wideText(name);
        text += L'\0';
        text += wideText(pattern);
        text += L'\0';
    };
    for (const FileFilter& filter : filters) {
        add(filter.name, filter.pattern);
    }
    add("All files", "*.*");
    text += L'\0';
    return text;
}

std::optional<std::filesystem::path> Win32Dialogs::openFile(const std::vector<FileFilter>& filters,
                                                            const std::filesystem::path& folder) {
    const std::wstring filter = openFilterText(filters);
    std::wstring file(32768, L'\0');
    const std::wstring initial = folder.native();
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = dialogOwner();
    request.lpstrFilter = filter.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = file.data();
    request.nMaxFile = static_cast<DWORD>(file.size());
    request.lpstrInitialDir = initial.empty() ? nullptr : initial.c_str();
    // No OFN_FILEMUSTEXIST: a typed name of a missing file is accepted.
    request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
    auto* open = commonDialog<decltype(GetOpenFileNameW)>("GetOpenFileNameW");
    auto* failure = commonDialog<decltype(CommDlgExtendedError)>("CommDlgExtendedError");
    if (open == nullptr || failure == nullptr) {
        throw std::runtime_error("The open dialog failed");
    }
    if (!open(&request)) {
        if (failure() != 0) {
            throw std::runtime_error("The open dialog failed");
        }
        return std::nullopt;
    }
    file.resize(file.find(L'\0'));
    return std::filesystem::path(file);
}

namespace {

int CALLBACK browseCallback(HWND dialog, UINT message, LPARAM, LPARAM data) {
    auto* request = reinterpret_cast<FolderBrowseRequest*>(data);
    switch (message) {
    case BFFM_INITIALIZED:
        // The layer's callback has put the folder and the status text into
        // the request; the dialog is told them now it exists.
        if (!request->initialSelection.empty()) {
            SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE,
                         reinterpret_cast<LPARAM>(request->initialSelection.c_str()));
        }
        if (!request->statusText.empty()) {
            const std::wstring status = wideText(request->statusText);
            SendMessageW(dialog, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(status.c_str()));
        }
        return 0;
    case BFFM_VALIDATEFAILEDW:
        return TBrowseForFolder::BrowseCallback(*request, browse_messages::ValidateFailed, {});
    default:
        return 0;
    }
}

// The shell's number for each place (CSIDL), in RootPlace's order.
constexpr std::array<int, 23> kPlaceNumbers{
    CSIDL_DESKTOP,         CSIDL_PROGRAMS,       CSIDL_CONTROLS,
    CSIDL_PRINTERS,        CSIDL_PERSONAL,       CSIDL_FAVORITES,
    CSIDL_STARTUP,         CSIDL_RECENT,         CSIDL_SENDTO,
    CSIDL_BITBUCKET,       CSIDL_STARTMENU,      CSIDL_DESKTOPDIRECTORY,
    CSIDL_DRIVES,          CSIDL_NETWORK,        CSIDL_NETHOOD,
    CSIDL_FONTS,           CSIDL_TEMPLATES,      CSIDL_COMMON_STARTMENU,
    CSIDL_COMMON_PROGRAMS, CSIDL_COMMON_STARTUP, CSIDL_COMMON_DESKTOPDIRECTORY,
    CSIDL_APPDATA,         CSIDL_PRINTHOOD,
};
static_assert(static_cast<std::size_t>(RootPlace::PrintHood) + 1 == kPlaceNumbers.size());

// The shell's flag word for what the request asks.
UINT shellFlags(const FolderBrowseRequest& request) {
    const std::pair<bool, UINT> flags[] = {
        {request.statusLine, BIF_STATUSTEXT},
        {request.editBox, BIF_EDITBOX},
        {request.validateTyped, BIF_VALIDATE},
        {request.onlyFileSystem, BIF_RETURNONLYFSDIRS},
        {request.onlyFileSystemAncestors, BIF_RETURNFSANCESTORS},
        {request.notBelowDomain, BIF_DONTGOBELOWDOMAIN},
        {request.computers, BIF_BROWSEFORCOMPUTER},
        {request.printers, BIF_BROWSEFORPRINTER},
    };
    UINT word = 0;
    for (const auto& [asked, bit] : flags) {
        word |= asked ? bit : 0;
    }
    return word;
}

} // namespace

Win32Dialogs::~Win32Dialogs() {
    if (apartment_) {
        com<decltype(CoUninitialize)>("CoUninitialize")();
    }
}

std::optional<ChosenFolder> Win32Dialogs::browseFolder(const FolderBrowseRequest& request) {
    auto* placeOf = shell<decltype(SHGetSpecialFolderLocation)>("SHGetSpecialFolderLocation");
    auto* itemOf = shell<decltype(ILCreateFromPathW)>("ILCreateFromPathW");
    auto* browseFor = shell<decltype(SHBrowseForFolderW)>("SHBrowseForFolderW");
    auto* pathOf = shell<decltype(SHGetPathFromIDListW)>("SHGetPathFromIDListW");
    auto* start = com<decltype(CoInitializeEx)>("CoInitializeEx");
    auto* release = com<decltype(CoTaskMemFree)>("CoTaskMemFree");
    if (placeOf == nullptr || itemOf == nullptr || browseFor == nullptr || pathOf == nullptr ||
        start == nullptr || release == nullptr) {
        throw std::runtime_error("The folder browser failed");
    }
    // The shell's folder browser needs a single-threaded apartment on this
    // thread; it stays until these dialogs go.
    if (!apartment_) {
        apartment_ = SUCCEEDED(start(nullptr, COINIT_APARTMENTTHREADED));
    }
    FolderBrowseRequest state = request;
    PIDLIST_ABSOLUTE root = nullptr;
    if (state.rootPlace) {
        const int place = kPlaceNumbers.at(static_cast<std::size_t>(*state.rootPlace));
        if (FAILED(placeOf(nullptr, place, &root))) {
            root = nullptr; // no root: the whole namespace
        }
    } else if (!state.customRoot.empty()) {
        root = itemOf(state.customRoot.c_str());
    }
    std::wstring displayName(MAX_PATH, L'\0');
    const std::wstring title = wideText(state.title);
    BROWSEINFOW browse{};
    browse.hwndOwner = dialogOwner();
    browse.pidlRoot = root;
    browse.pszDisplayName = displayName.data();
    browse.lpszTitle = title.c_str();
    browse.ulFlags = shellFlags(state);
    browse.lpfn = browseCallback;
    browse.lParam = reinterpret_cast<LPARAM>(&state);
    PIDLIST_ABSOLUTE chosen = browseFor(&browse);
    if (root != nullptr) {
        release(root);
    }
    if (chosen == nullptr) {
        return std::nullopt;
    }
    std::wstring path(MAX_PATH, L'\0');
    // A place with no file-system path gives an empty path.
    if (!pathOf(chosen, path.data())) {
        path[0] = L'\0';
    }
    release(chosen);
    path.resize(path.find(L'\0'));
    displayName.resize(displayName.find(L'\0'));
    ChosenFolder folder;
    folder.path = std::filesystem::path(path);
    folder.displayName = utf8Text(displayName);
    return folder;
}

int Win32Dialogs::showModal(FormView& dialog) {
    FormWindow* window = FormWindow::of(static_cast<Win32FormView&>(dialog).window());
    return window != nullptr ? window->runModal() : mrCancel;
}

} // namespace kelm
