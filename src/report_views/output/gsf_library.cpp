// Each function of the container library that the program calls, forwarded to the library once it is open. A call
// that is missing here fails the link, since the program does not link the library itself.

#include "report_views/output/gsf_library.h"

#include <gsf/gsf.h>

LazyLibrary& GsfLibrary() {
  static LazyLibrary& library = *new LazyLibrary(TARVEX_GSF_LIBRARY, LazyLibrary::EScope::Own);
  return library;
}

#define FORWARD(...) TARVEX_FORWARD(GsfLibrary(), __VA_ARGS__)

FORWARD(void, gsf_init, (), ())
FORWARD(GType, gsf_outfile_get_type, (), ())
FORWARD(GsfOutfile*, gsf_outfile_msole_new, (GsfOutput * sink), (sink))
FORWARD(GsfOutput*, gsf_outfile_new_child, (GsfOutfile * outfile, char const* name, gboolean isFolder),
        (outfile, name, isFolder))
FORWARD(gboolean, gsf_output_close, (GsfOutput * output), (output))
FORWARD(GType, gsf_output_get_type, (), ())
FORWARD(const guint8*, gsf_output_memory_get_bytes, (GsfOutputMemory * memory), (memory))
FORWARD(GType, gsf_output_memory_get_type, (), ())
FORWARD(GsfOutput*, gsf_output_memory_new, (), ())
FORWARD(gsf_off_t, gsf_output_size, (GsfOutput * output), (output))
FORWARD(gboolean, gsf_output_write, (GsfOutput * output, size_t size, guint8 const* data), (output, size, data))
// Of the object system beneath it, which it brings along.
FORWARD(void, g_object_unref, (gpointer object), (object))
FORWARD(GTypeInstance*, g_type_check_instance_cast, (GTypeInstance * instance, GType type), (instance, type))
