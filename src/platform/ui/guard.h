#pragma once

#include <QObject>
#include <functional>
#include <type_traits>

namespace ui
{

// Runs an event handler; a database, conversion or any other error it raises
// ends the handler and is shown in the standard error box. Nothing escapes.
void runGuarded(const std::function<void()>& handler);

// Connects a signal to a handler that runs guarded. The handler may take the
// signal's arguments or none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context, [handler](auto&&... args) {
        runGuarded([&] {
            if constexpr (std::is_invocable_v<Handler, decltype(args)...>)
                std::invoke(handler, args...);
            else
                std::invoke(handler);
        });
    });
}

} // namespace ui
