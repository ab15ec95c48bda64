/*
 * One registry per run, made on first use and shared by every caller.
 */
#include "app/forms.h"

Forms& forms()
{
    static Forms registry;
    return registry;
}
