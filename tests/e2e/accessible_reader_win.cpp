#include "e2e/accessible_reader_win.h"

namespace {

// {618736E0-3C3D-11CF-810C-00AA00389B71}; MinGW's liboleacc.a has only an import stub for it.
constexpr IID kAccessibleIid = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// COM for this thread while reading; the calls are marshalled to the program's UI thread.
class Apartment {
public:
    Apartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment() {
        if (SUCCEEDED(result_)) CoUninitialize();  // S_FALSE too: every successful call is paired
    }

private:
    HRESULT result_;
};

class AccessibleRef {
public:
    explicit AccessibleRef(HWND window) {
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kAccessibleIid,
                                   reinterpret_cast<void**>(&ptr_));
    }
    AccessibleRef(const AccessibleRef&) = delete;
    AccessibleRef& operator=(const AccessibleRef&) = delete;
    ~AccessibleRef() {
        if (ptr_) ptr_->Release();
    }
    IAccessible* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

private:
    IAccessible* ptr_ = nullptr;
};

VARIANT childVariant(LONG id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

bool readChild(const AccessibleRef& acc, LONG id, AccessibleChild& child) {
    child.childId = id;
    BSTR name = nullptr;
    if (acc->get_accName(childVariant(id), &name) != S_OK) return false;
    child.name.assign(name ? name : L"", name ? SysStringLen(name) : 0);
    SysFreeString(name);
    VARIANT role, state;
    VariantInit(&role);
    VariantInit(&state);
    if (acc->get_accRole(childVariant(id), &role) != S_OK || role.vt != VT_I4) return false;
    if (acc->get_accState(childVariant(id), &state) != S_OK || state.vt != VT_I4) return false;
    child.role = role.lVal;
    child.state = state.lVal;
    LONG x = 0, y = 0, w = 0, h = 0;
    if (acc->accLocation(&x, &y, &w, &h, childVariant(id)) != S_OK) return false;
    child.location = {x, y, x + w, y + h};
    return true;
}

// One pass; false when the frame changed under it.
bool readOnce(const AccessibleRef& acc, std::vector<AccessibleChild>& children) {
    children.clear();
    LONG count = 0;
    if (acc->get_accChildCount(&count) != S_OK) return false;
    for (LONG id = 1; id <= count; ++id) {
        AccessibleChild child;
        if (!readChild(acc, id, child)) return false;
        children.push_back(std::move(child));
    }
    LONG after = 0;
    return acc->get_accChildCount(&after) == S_OK && after == count;
}

// The same elements in the same places. A text may read differently between two passes: the
// picker's countdown and the note's counter change while the elements stay, and on a loaded
// machine waiting for two equal readings of them could outlast the countdown.
bool sameNames(const std::vector<AccessibleChild>& a, const std::vector<AccessibleChild>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].role != b[i].role) return false;
        if (a[i].role != ROLE_SYSTEM_STATICTEXT && a[i].name != b[i].name) return false;
    }
    return true;
}

// The recorder alive now; WinEvent callbacks carry no context of their own.
std::vector<ClientEvent>* gRecorded = nullptr;
DWORD gRecordedProcess = 0;

void CALLBACK onWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG childId, DWORD, DWORD) {
    if (!gRecorded || object != OBJID_CLIENT || childId <= 0) return;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == gRecordedProcess) gRecorded->push_back({event, childId});
}

}  // namespace

std::vector<AccessibleChild> readAccessibleChildren(HWND window) {
    Apartment apartment;
    AccessibleRef acc(window);
    if (!acc) return {};
    // Two equal passes describe one frame; the burst after a page switch repaints for 180 ms.
    std::vector<AccessibleChild> previous;
    for (int attempt = 0; attempt < 20; ++attempt) {
        std::vector<AccessibleChild> children;
        if (readOnce(acc, children)) {
            if (attempt > 0 && sameNames(children, previous)) return children;
            previous = std::move(children);
        }
        Sleep(10);
    }
    return previous;
}

std::wstring pageTitleOf(const std::vector<AccessibleChild>& children) {
    for (const AccessibleChild& child : children) {
        if (child.role == ROLE_SYSTEM_STATICTEXT) return child.name;
    }
    return {};
}

std::optional<AccessibleChild> findAccessibleChild(HWND window, const std::wstring& name) {
    for (AccessibleChild& child : readAccessibleChildren(window)) {
        if (child.name == name) return std::move(child);
    }
    return std::nullopt;
}

bool doDefaultAction(HWND window, const std::wstring& name) {
    Apartment apartment;
    AccessibleRef acc(window);
    if (!acc) return false;
    for (int attempt = 0; attempt < 20; ++attempt, Sleep(10)) {
        std::vector<AccessibleChild> children;
        if (!readOnce(acc, children)) continue;
        const AccessibleChild* target = nullptr;
        for (const AccessibleChild& child : children) {
            if (child.name == name) {
                target = &child;
                break;
            }
        }
        if (!target) return false;
        // A paint may renumber the children: act only if the id still names this child.
        BSTR now = nullptr;
        const bool same = acc->get_accName(childVariant(target->childId), &now) == S_OK && now &&
                          name == std::wstring(now, SysStringLen(now));
        SysFreeString(now);
        if (same) return acc->accDoDefaultAction(childVariant(target->childId)) == S_OK;
    }
    return false;
}

std::wstring describeChildren(const std::vector<AccessibleChild>& children) {
    std::wstring text;
    for (const AccessibleChild& child : children) {
        if (!text.empty()) text += L" | ";
        text += L"\"" + child.name + L"\"";
    }
    return text;
}

ClientEventRecorder::ClientEventRecorder(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    gRecordedProcess = process;
    gRecorded = &events_;
    // By process, all threads, no WINEVENT_SKIPOWNPROCESS: Wine 8 refuses a thread of another
    // process (error 87) and delivers nothing with that flag.
    hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, onWinEvent, process, 0,
                            WINEVENT_OUTOFCONTEXT);
}

ClientEventRecorder::~ClientEventRecorder() {
    if (hook_) UnhookWinEvent(hook_);
    gRecorded = nullptr;
}

std::vector<ClientEvent> ClientEventRecorder::events() const { return events_; }
void ClientEventRecorder::clear() { events_.clear(); }
