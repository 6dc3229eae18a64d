#pragma once

namespace platform::ui {

// The one registry of the services tests replace: the dialog host and the desktop shell. The real
// service serves until a replacement is installed; installing nullptr puts the real one back.
template <class Service>
Service*& installedService()
{
    static Service* replacement = nullptr;
    return replacement;
}

template <class Service, class Real>
Service& service()
{
    static Real real;
    Service* replacement = installedService<Service>();
    return replacement ? *replacement : real;
}

} // namespace platform::ui
