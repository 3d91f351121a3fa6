# Compiles every picture below this folder into the controls; <orv/gui/resources.h> reads them.
file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.png)
qt_add_resources(orvelle_widgets pictures PREFIX /orvelle BASE ${CMAKE_CURRENT_LIST_DIR} FILES ${pictures})
