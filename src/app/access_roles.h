#pragma once

#include <QString>
#include <optional>

struct Forms;

// The four roles; the access code typed at login chooses one.
enum class Role { ReadOnly, Foreman, Storekeeper, FullAccess };

// The role of a trimmed access code (compared exactly), or none for a wrong code.
std::optional<Role> roleOfAccessCode(const QString& code);

// The role of the access code typed at login, or none before a login.
std::optional<Role> loggedInRole();

// The role's name as the record history shows it ("полный доступ").
QString roleName(Role role);

// The code whose holder may not accept records.
inline const QString foremanAccessCode = QStringLiteral("fobelin");

// Switches off, in the windows, what the role may not use. Nothing is ever
// switched back on: the role lasts until the program ends.
void applyRole(Role role, Forms& forms);
