#pragma once

#include "app/forms.h"
#include "app/program.h"
#include "scripted_host.h"
#include "test_database.h"

#include <gtest/gtest.h>
#include <memory>

// The whole program started on the test database, with the simulated user.
// Each test starts from empty tables.
class ProgramTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Ends the program and starts it again, as a user would to log in anew.
    void restart();

    // Logs in with a code: the journal is shown modally and the script runs in it.
    void logIn(const QString& code, std::function<void(class TForm1&)> inJournal = {});

    TestDatabase& database = TestDatabase::instance();
    ScriptedHost host;
    std::unique_ptr<Program> program;
};
