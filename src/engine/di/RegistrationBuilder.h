#pragma once

#include "engine/di/Registration.h"
#include "engine/di/ServiceType.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Engine::DI {

/// Fluent settings of one registration of class T: the types it is resolved as and its named parameters.
/// A registration given no type at all is resolved as its own class.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Registration& registration) : registration_(&registration) {}

    template <class... I>
    RegistrationBuilder& As() {
        static_assert((std::is_base_of_v<I, T> && ...), "As<I>() needs I to be a public base of the class");
        (registration_->AddServiceType(ServiceType::Of<T, I>()), ...);
        return *this;
    }

    RegistrationBuilder& AsSelf() {
        registration_->AddServiceType(ServiceType::Of<T, T>());
        return *this;
    }

    /// Every type of T's `Interfaces` list (see Implements.h).
    RegistrationBuilder& AsImplementedInterfaces() {
        for (const ServiceType& service : ImplementedInterfaces<T>()) {
            registration_->AddServiceType(service);
        }
        return *this;
    }

    /// A value the object reads by name while it is constructed or injected (`Container::Parameter<V>`).
    /// A later value of the same name replaces an earlier one.
    template <class V>
    RegistrationBuilder& WithParameter(std::string name, V value) {
        for (NamedParameter& parameter : registration_->parameters) {
            if (parameter.name == name) {
                parameter.value = std::move(value);
                return *this;
            }
        }
        registration_->parameters.push_back(NamedParameter{std::move(name), std::any(std::move(value))});
        return *this;
    }

    /// Text literals are kept as std::string, so `Parameter<std::string>` reads them.
    RegistrationBuilder& WithParameter(std::string name, const char* value) {
        return WithParameter(std::move(name), std::string(value));
    }

private:
    Registration* registration_;
};

} // namespace Engine::DI
